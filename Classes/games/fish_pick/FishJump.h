#pragma once

#include <array>

#include "menus/MiniGame.h"

class TiqImage;

// The jump of a caught fish: an arc of dots pivoting on its right end over the pond, carrying one
// jump fish per colour. After a catch the fish of that colour shows and the arc swings half a turn
// in 1 s, bending as it goes, so the fish leaps from the left over the pond.
class FishJump {
public:
    static constexpr int kColours = 5;

    void build(MiniGameLayer& game);
    void hideFish();
    // The jump fish of colour 1..5 (other numbers show none).
    void showFish(int colour);
    void swing();

    TiqImage* arc() const { return arc_; }
    TiqImage* fish(int colour) const;

private:
    float u_ = 1, v_ = 1;
    TiqImage* arc_ = nullptr;
    std::array<TiqImage*, kColours> fish_{};
};
