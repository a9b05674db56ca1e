/*
 * Builds a bar timer with a single state. The state is added before the percentage is set, so its
 * range is already current when setPercentage compares startPercentage with it.
 */
#include "TiqProgressBar.h"

#include "TiqProgressTimerMulti.h"

TiqProgressTimerMulti* TiqProgressBar::addProgressBar(const std::string& file, float lowest, float highest,
                                                      float startPercentage, platform::Vec2 position) {
    TiqProgressTimerMulti* bar = TiqProgressTimerMulti::create();
    if (!bar) return nullptr;
    bar->addState(lowest, highest, file);
    bar->setPosition(position);
    bar->setType(platform::ProgressTimer::Type::Bar);
    bar->setRotation(90);
    bar->setBarChangeRate(platform::Vec2(1, 0));
    bar->setMidpoint(platform::Vec2(1, 1));
    bar->setPercentage(startPercentage);
    return bar;
}
