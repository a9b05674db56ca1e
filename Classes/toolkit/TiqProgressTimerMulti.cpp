/*
 * Switches a progress timer's picture as its percentage moves between ranges. States are stored
 * under consecutive numbers, and a copy of the current range lets setPercentage skip the search
 * while the value stays inside it.
 */
#include "TiqProgressTimerMulti.h"

TiqProgressTimerMulti* TiqProgressTimerMulti::create() {
    auto* timer = new TiqProgressTimerMulti();
    if (!timer->initWithSprite(nullptr)) {
        timer->release();
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

void TiqProgressTimerMulti::addState(float lowest, float highest, const std::string& file,
                                     std::uint8_t opacity) {
    State state;
    state.sprite = platform::Sprite::create(file);
    state.sprite->setOpacity(opacity);
    state.lowest = lowest;
    state.highest = highest;
    const int number = static_cast<int>(states_.size());
    states_[number] = state;
    if (number == 0) {
        setSprite(platform::Sprite::create(file));
        currentState_ = 0;
        currentLowest_ = lowest;
        currentHighest_ = highest;
    }
}

void TiqProgressTimerMulti::setPercentage(float percentage) {
    // Both bounds are inclusive and the current state has precedence. With ranges 0-50 and 50-100,
    // rising to 50 keeps state 0, 51 switches to state 1, and falling back to 50 keeps state 1. If
    // no range matches, the old picture stays.
    if (percentage < currentLowest_ || percentage > currentHighest_) {
        for (const auto& [number, state] : states_)
            if (percentage >= state.lowest && percentage <= state.highest) makeCurrent(number, state);
    }
    ProgressTimer::setPercentage(percentage);
}

void TiqProgressTimerMulti::makeCurrent(int number, const State& state) {
    currentState_ = number;
    currentLowest_ = state.lowest;
    currentHighest_ = state.highest;
    setSprite(state.sprite.get());
}
