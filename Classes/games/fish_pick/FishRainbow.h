#pragma once

#include <array>

#include "menus/MiniGame.h"

namespace platform {
class ProgressTimer;
}
class TiqImage;

// The rainbow above the pond: a pale arch and, on top of it, five bands (1 red, 2 orange, 3 yellow,
// 4 green, 5 blue), each a bar that fills from left to right as fish of its colour are caught.
class FishRainbow {
public:
    static constexpr int kBands = 5;
    // A band counts as full above this percentage (three catches of 33 fill it).
    static constexpr float kFullAbove = 98;

    void build(MiniGameLayer& game);

    // Adds to band 1..5 (a band holds at most 100); other numbers are ignored.
    void fill(int band, float percent);
    float percentage(int band) const;
    bool isFull() const;

    TiqImage* arch() const { return arch_; }
    platform::ProgressTimer* band(int band) const;

private:
    TiqImage* arch_ = nullptr;
    std::array<platform::ProgressTimer*, kBands> bands_{};
};
