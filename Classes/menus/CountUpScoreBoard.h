#pragma once

#include <functional>
#include <string>

#include "platform/base/Selectors.h"
#include "platform/scene/Node.h"

namespace platform {
class Label;
}
template <class Base>
class MiniGame;
class TiqButton;
class TiqLayer;

// The score board of basketball, penguin football and frog fun, on its own board layer parked far
// away until shown: the dimmer "frog_Lev_comp_bg.png" (opacity 130, taking the touches around the
// board), the board "frog_Lev_comp_board.png", home (400, 275) and replay (600, 275) buttons, two
// captions and two values. The own value counts up one step every 0.05 s; the best value is set at
// once. This node lives on the board layer and runs the count-up.
class CountUpScoreBoard : public platform::Node {
public:
    struct Look {
        std::string ownCaption = "Your \n Goal";
        std::string bestCaption = "Best \n Goal";
        std::string ownCaptionFont = "impact_3";
        std::string bestCaptionFont = "impact_3";  // the football's best caption has none ("")
        std::string valueFont = "impact_3";
        // Where the board layer waits (reference y; x is 1000000).
        float parkedY = 10000000;
    };
    static constexpr float kStepSeconds = 0.05f;

    // Builds the board hidden in the game; the buttons call the game's methods.
    template <class Base>
    static CountUpScoreBoard* build(MiniGame<Base>& game, const Look& look, platform::SelectorMenu home,
                                    platform::SelectorMenu replay);

    // Moves the board layer on screen.
    void show();
    // Counts the own value from `first` up to `last`, showing one value every 0.05 s (the first after
    // 0.05 s); `done` runs after the last one shows. Nothing counts when last < first.
    void countUp(int first, int last, std::function<void()> done = nullptr);
    bool isCounting() const { return counting_; }
    void setBest(int best);

    TiqLayer* boardLayer() const { return boardLayer_; }
    TiqButton* homeButton() const { return home_; }
    TiqButton* replayButton() const { return replay_; }
    platform::Label* ownValue() const { return ownValue_; }
    platform::Label* bestValue() const { return bestValue_; }

    const char* kindName() const override { return "CountUpScoreBoard"; }

private:
    void step(float dt);

    TiqLayer* boardLayer_ = nullptr;  // owned by the game layer; this node is its child
    TiqButton* home_ = nullptr;
    TiqButton* replay_ = nullptr;
    platform::Label* ownValue_ = nullptr;
    platform::Label* bestValue_ = nullptr;
    int next_ = 0;
    int last_ = -1;
    bool counting_ = false;
    std::function<void()> done_;
};
