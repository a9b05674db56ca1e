#pragma once

#include <array>
#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform
class TiqImage;

// The score board of the duck, egg and teddy games: plain pieces, direct children of the game layer,
// built when the scene is and flattened to height 0 (scale X W/1024, scale Y 0), so that they are
// neither seen nor hit. open() unfolds each piece after its own delay with a 0.3 s scale-to
// (W/1024, H/768). The home and replay pictures are hit by bounding box in the game's touch handler.
class ScaleInScoreBoard {
public:
    struct Look {
        const char* backdrop = "Scorebg.png";  // opacity 127; the duck's is its title picture
        const char* board = "Score_board.png";
        std::string ownCaption = "Your \n Score";
        std::string bestCaption = "High \n Score";
        std::string font = "impact";
    };
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kLastDelay = 1.0f;

    ScaleInScoreBoard() = default;
    ScaleInScoreBoard(platform::Node* gameLayer, const Look& look);
    explicit ScaleInScoreBoard(platform::Node* gameLayer) : ScaleInScoreBoard(gameLayer, Look{}) {}

    // Starts the unfolding (backdrop after 0.5 s, board and numbers 0.8 s, buttons and captions 1 s).
    void open();
    // The two numbers ("%d").
    void setScores(int own, int best);
    // Taps on the buttons, at a point of the game layer's space; false while the board is folded.
    bool hitsHome(platform::Vec2 point) const;
    bool hitsReplay(platform::Vec2 point) const;

    TiqImage* backdrop() const { return backdrop_; }
    TiqImage* board() const { return board_; }
    TiqImage* home() const { return home_; }
    TiqImage* replay() const { return replay_; }
    platform::Label* ownValue() const { return ownValue_; }
    platform::Label* bestValue() const { return bestValue_; }
    // Every piece, the order open() unfolds them in.
    std::array<platform::Node*, 8> pieces() const;

private:
    TiqImage* backdrop_ = nullptr;  // all owned by the game layer
    TiqImage* board_ = nullptr;
    TiqImage* home_ = nullptr;
    TiqImage* replay_ = nullptr;
    platform::Label* ownCaption_ = nullptr;
    platform::Label* bestCaption_ = nullptr;
    platform::Label* ownValue_ = nullptr;
    platform::Label* bestValue_ = nullptr;
};
