#pragma once

namespace platform {
class Label;
}
class FishPick;
class TiqButton;
class TiqLayer;

// The level board of the fish pick, built hidden at creation: a dimmed window, the board picture, its
// title and the home, replay and next buttons (replay and next share one place; only one of them is
// offered at a time).
class FishPickBoard {
public:
    void build(FishPick& game);

    // The next button offered and replay parked, or the other way round.
    void offerNext();
    void offerReplay();
    // The title for the outcome in the caption language, and the board moved into the window.
    void show(bool completed, int languageKey);
    bool isShown() const;

    static const char* completedTitle(int languageKey);
    static const char* failedTitle(int languageKey);

    TiqLayer* layer() const { return layer_; }
    platform::Label* title() const { return title_; }
    TiqButton* home() const { return home_; }
    TiqButton* replay() const { return replay_; }
    TiqButton* next() const { return next_; }

    static constexpr int kZOrder = 70;

private:
    TiqLayer* layer_ = nullptr;
    platform::Label* title_ = nullptr;
    TiqButton* home_ = nullptr;
    TiqButton* replay_ = nullptr;
    TiqButton* next_ = nullptr;
};
