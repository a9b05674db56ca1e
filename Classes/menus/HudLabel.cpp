/*
 * Adds one text to a parent as two labels that share font, size, scale and z-order, and later
 * changes both in one call so that they stay alike.
 */
#include "menus/HudLabel.h"

#include "platform/director/Director.h"
#include "platform/scene/Label.h"

namespace {

platform::Label* addCopy(platform::Node* parent, const std::string& text, const std::string& font,
                         float fontSize, platform::Vec2 at, int z, platform::Vec2 scale,
                         platform::Color3B color) {
    platform::Label* label = platform::Label::create(text, font, fontSize);
    // Without a label or a parent the copy stays null, and the later calls pass over it.
    if (!label || !parent) return nullptr;
    platform::Size window = platform::Director::shared().winSize();
    // Only the place follows the window, not the font size: at 2048 x 1536, (514, 382) becomes
    // (1028, 764).
    label->setPosition(at.x * window.width / 1024.0f, at.y * window.height / 768.0f);
    label->setScaleX(scale.x);
    label->setScaleY(scale.y);
    label->setColor(color);
    parent->addChild(label, z);
    return label;
}

}  // namespace

HudLabel::HudLabel(platform::Node* parent, const std::string& text, const std::string& font, float fontSize,
                   platform::Vec2 shadowAt, platform::Vec2 textAt, int z, platform::Vec2 scale)
    : shadow_(addCopy(parent, text, font, fontSize, shadowAt, z, scale, platform::Color3B::black())),
      text_(addCopy(parent, text, font, fontSize, textAt, z, scale, platform::Color3B::white())) {}

void HudLabel::setString(const std::string& text) {
    if (shadow_) shadow_->setString(text);
    if (text_) text_->setString(text);
}

const std::string& HudLabel::string() const {
    // Outlives the call, so the returned reference stays valid when there is no white label.
    static const std::string kNone;
    return text_ ? text_->string() : kNone;
}
