#pragma once

#include <optional>
#include <string>

#include "menus/HudLabel.h"

// The big announcement of the duck, egg and teddy games ("Level 3", "Level Up", "Bonus Time",
// "Game Over"): a black copy at (514, 382) under a white copy at (512, 384), created at scale 0 and
// opacity 0. Each announcement puts both copies back in place, pops them up at once to the game's
// average scale, holds, then fades and shrinks them, flying them to the level labels in the games
// that say so.
class LevelLabelPair {
public:
    // How an announcement ends after it popped up.
    struct Flight {
        float holdSeconds = 0.3f;
        float fadeOutSeconds = 1.0f;
        float shrinkSeconds = 0.5f;
        float endScale = 0.3f;  // times the average scale
        // Where the black and the white copy fly while fading (reference units); none: they stay.
        std::optional<platform::Vec2> shadowTo;
        std::optional<platform::Vec2> textTo;
        float flySeconds = 0.5f;
    };
    // The egg game's: hold 1 s, then fade and shrink to half in 1 s where it stands.
    static Flight fadeInPlace();
    // The duck's and teddy's: hold 0.3 s, then fly in 0.5 s to the level label (each copy to its
    // own target), fading in 1 s and shrinking to 0.3 in 0.5 s.
    static Flight flyTo(platform::Vec2 shadowTo, platform::Vec2 textTo);

    static constexpr platform::Vec2 kShadowAt{514, 382};
    static constexpr platform::Vec2 kTextAt{512, 384};

    LevelLabelPair() = default;
    // Both copies in the parent at z-order z; `averageScale` is (u + v) / 2 of the game.
    LevelLabelPair(platform::Node* parent, const std::string& text, const std::string& font, float fontSize,
                   int z, float averageScale);

    // Shows the text and runs the flight.
    void announce(const std::string& text, const Flight& flight);
    // Shows the text for good: fade in 0.5 s and grow to the average scale in 0.5 s, then stay.
    void hold(const std::string& text);
    // Both copies shrink to nothing in 0.5 s (when the score board opens).
    void shrinkAway();

    const HudLabel& labels() const { return labels_; }

private:
    void restart(platform::Node* copy, platform::Vec2 at) const;

    HudLabel labels_;
    float averageScale_ = 1;
};
