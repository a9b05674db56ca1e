#pragma once

#include "platform/base/Geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform
class TiqImage;

// The caption's font and size on a plain level board, which the games choose per outcome (the lion
// also per language).
struct PlainLevelBoardStyle {
    const char* passedFont = "impact";
    float passedSize = 50;
    const char* failedFont = "impact_0.ttf";
    float failedSize = 50;
};

// The level board that the rabbit, mouse and lion games build from plain sprites on their game layer
// when play ends: the dimmer "LEVEL_COMPLETE.png" at opacity 127 (z 30), "level_complete_board.png"
// (z 31), the buttons "home.png", "Replay.png" and, on a passed board only, "next.png" at height 290
// (z 31), and the caption in the child's language at (512, 425) (z 31); all scaled to the reference
// layout. The pictures are not menus: the game's touch-down handler asks buttonAt.
class PlainLevelBoard {
public:
    enum class Button { None, Home, Replay, Next };

    using Style = PlainLevelBoardStyle;

    PlainLevelBoard() = default;
    // Builds the board on the layer, its caption for the caption language key (CaptionLanguage).
    // Positions are reference units, moved right by `shiftX` points (the lion builds its board around
    // the lion, far along its course).
    static PlainLevelBoard build(platform::Node* layer, bool passed, int languageKey, const Style& style = {},
                                 float shiftX = 0);

    // "LEVEL COMPLETED" or "LEVEL FAILED", or the text for the caption language key.
    static const char* caption(bool passed, int languageKey);
    // The format of the level label these games (and the duck's and the teddy's) show on their display
    // ("Level: %d" and its translations), for the caption language key.
    static const char* levelFormat(int languageKey);

    // The button whose picture holds the point of the layer's space; None before the board is built.
    Button buttonAt(platform::Vec2 point) const;
    bool dimmerContains(platform::Vec2 point) const;

    bool isBuilt() const { return board_ != nullptr; }
    bool isPassed() const { return passed_; }
    TiqImage* dimmer() const { return dimmer_; }
    TiqImage* board() const { return board_; }
    TiqImage* home() const { return home_; }
    TiqImage* replay() const { return replay_; }
    TiqImage* next() const { return next_; }
    platform::Label* title() const { return title_; }

    static constexpr int kDimmerZ = 30;
    static constexpr int kBoardZ = 31;

private:
    // Owned by the layer.
    TiqImage* dimmer_ = nullptr;
    TiqImage* board_ = nullptr;
    TiqImage* home_ = nullptr;
    TiqImage* replay_ = nullptr;
    TiqImage* next_ = nullptr;
    platform::Label* title_ = nullptr;
    bool passed_ = false;
};
