#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

// A head-up display text drawn twice: a black copy and, a unit or two off it, a white copy on top.
// Both always show the same text.
class HudLabel {
public:
    HudLabel() = default;
    // Adds both copies to parent with the same z-order, black first, so that the white one, arriving
    // later, draws on top. Positions are reference units; `scale` is the labels' scale X and Y (1 for
    // points).
    HudLabel(platform::Node* parent, const std::string& text, const std::string& font, float fontSize,
             platform::Vec2 shadowAt, platform::Vec2 textAt, int z, platform::Vec2 scale = {1, 1});

    void setString(const std::string& text);
    const std::string& string() const;
    platform::Label* shadow() const { return shadow_; }
    platform::Label* text() const { return text_; }
    explicit operator bool() const { return text_ != nullptr; }

private:
    platform::Label* shadow_ = nullptr;  // owned by the parent
    platform::Label* text_ = nullptr;
};
