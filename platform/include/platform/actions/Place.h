#pragma once

#include "platform/actions/ActionInstant.h"
#include "platform/base/Geometry.h"

namespace platform {

// Puts the node at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);

    void update(float t) override;
    Place* clone() const override;

protected:
    explicit Place(Vec2 position) : position_(position) {}

    Vec2 position_;
};

} // namespace platform
