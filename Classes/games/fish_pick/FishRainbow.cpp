/*
 * Keeps the colour progress in the percentages of the bars themselves: build() makes them empty,
 * fill() adds to one and isFull() reads them back. A band whose bar could not be made stays null
 * and reads as 0, so the rainbow then never counts as full.
 */
#include "games/fish_pick/FishRainbow.h"

#include <algorithm>

#include "platform/scene/ProgressTimer.h"
#include "toolkit/TiqImage.h"

void FishRainbow::build(MiniGameLayer& game) {
    arch_ = game.addLayoutPicture("fish_rainbowMain.png", 512, 548, 18);
    if (arch_) arch_->applyAlpha(180);
    for (int band = 1; band <= kBands; ++band) {
        TiqImage* picture = TiqImage::imageAdd(MiniGameLayer::numbered("rainbow%d.png", band));
        platform::ProgressTimer* bar = picture ? platform::ProgressTimer::create(picture) : nullptr;
        if (!bar) continue;
        bar->setType(platform::ProgressTimer::Type::Bar);
        // Only the width changes, and the midpoint at x 0 makes it grow from the left edge.
        bar->setBarChangeRate({1, 0});
        bar->setMidpoint({0, 0});
        bar->setPercentage(0);
        bar->setAnchorPoint({0, 1});
        bar->setScaleX(game.refU());
        bar->setScaleY(game.refV());
        bar->setPosition(game.refPoint(-137, 745));
        game.addChild(bar, 19);
        bands_[static_cast<std::size_t>(band - 1)] = bar;
    }
}

platform::ProgressTimer* FishRainbow::band(int band) const {
    if (band < 1 || band > kBands) return nullptr;
    return bands_[static_cast<std::size_t>(band - 1)];
}

void FishRainbow::fill(int number, float percent) {
    if (platform::ProgressTimer* bar = band(number))
        bar->setPercentage(std::min(100.0f, bar->percentage() + percent));
}

float FishRainbow::percentage(int number) const {
    const platform::ProgressTimer* bar = band(number);
    return bar ? bar->percentage() : 0;
}

bool FishRainbow::isFull() const {
    // The test is strict: three catches of 33 give 99 and pass, while seven of 14 give exactly 98
    // and need an eighth, which fill() caps at 100.
    for (int number = 1; number <= kBands; ++number)
        if (percentage(number) <= kFullAbove) return false;
    return true;
}
