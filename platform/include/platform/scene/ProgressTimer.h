#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

class Sprite;

// Shows part of a sprite by a percentage: a bar growing from the midpoint along the change rate, or a
// radial sweep around the midpoint (clockwise; reversed when reverse direction is set).
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    const char* kindName() const override { return "ProgressTimer"; }

    // The sprite shown (retained, not a child); the content size becomes its content size.
    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return sprite_; }
    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    // 0..100, clamped.
    virtual void setPercentage(float percentage);
    float percentage() const { return percentage_; }
    // Fractions of the content size: where a bar grows from / the centre of the sweep.
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    // Bar only: how much each axis follows the percentage (1, 0): horizontal; (0, 1): vertical.
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverseDirection_ = reverse; }
    bool isReverseDirection() const { return reverseDirection_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    ProgressTimer() = default;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverseDirection_ = false;
};

} // namespace platform
