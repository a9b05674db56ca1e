#pragma once

#include <array>
#include <initializer_list>

#include "menus/MiniGame.h"

class TiqImage;

// What the fish pick shows around its play: the sky and the sun, the bank and the pond with its
// swaying plants, the cat on the bank (its tail, ears and eyes alive) and the waves drifting from
// right to left across the water.
class FishScenery {
public:
    static constexpr int kWaves = 30;

    void buildBackdrop(MiniGameLayer& game);
    void buildCat(MiniGameLayer& game);
    void buildWaves(MiniGameLayer& game);
    // Every wave that has reached the left edge starts again from the right at a new height.
    void restartWavesThatLeft();

    TiqImage* sky() const { return sky_; }
    TiqImage* sun() const { return sun_; }
    TiqImage* water() const { return water_; }
    TiqImage* plants() const { return plants_; }
    TiqImage* catTail() const { return catTail_; }
    TiqImage* catEars() const { return catEars_; }
    TiqImage* catBlink() const { return catBlink_; }
    TiqImage* wave(int index) const { return waves_[static_cast<std::size_t>(index)]; }

private:
    void pulse(TiqImage* wave);

    MiniGameLayer* game_ = nullptr;
    TiqImage* sky_ = nullptr;
    TiqImage* sun_ = nullptr;
    TiqImage* background_ = nullptr;
    TiqImage* water_ = nullptr;
    TiqImage* plants_ = nullptr;
    TiqImage* catTail_ = nullptr;
    TiqImage* catEars_ = nullptr;
    TiqImage* catBlink_ = nullptr;
    std::array<TiqImage*, kWaves> waves_{};
};
