#pragma once

#include <map>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

// A progress timer with several looks: each state shows its own picture over its own range of
// percentages, and setPercentage switches to the state whose range holds the new value.
class TiqProgressTimerMulti : public platform::ProgressTimer {
public:
    struct State {
        platform::RefPtr<platform::Sprite> sprite;
        float lowest = 0;
        float highest = 0;
    };

    static TiqProgressTimerMulti* create();

    // Adds the next state (numbered 0, 1, 2 ... in the order of adding) with a picture of the file at
    // that opacity. The first state added becomes the current one.
    void addState(float lowest, float highest, const std::string& file, std::uint8_t opacity);
    void addState(float lowest, float highest, const std::string& file) {
        addState(lowest, highest, file, 255);
    }
    // Outside the current range, every state whose range holds p becomes current in number order (the
    // last match wins); then p is applied as the percentage (clamped to 0-100).
    void setPercentage(float percentage) override;

    int currentState() const { return currentState_; }
    float currentLowest() const { return currentLowest_; }
    float currentHighest() const { return currentHighest_; }
    const std::map<int, State>& states() const { return states_; }

private:
    TiqProgressTimerMulti() = default;
    void makeCurrent(int number, const State& state);

    std::map<int, State> states_;
    int currentState_ = -1;
    float currentLowest_ = -1.0f;
    float currentHighest_ = -1.0f;
};
