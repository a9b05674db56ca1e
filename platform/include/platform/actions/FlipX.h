#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Mirrors a sprite's picture along X (sets its flip X flag); on a node that is not a sprite it
// does nothing but log one warning.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

protected:
    explicit FlipX(bool flipped) : flipped_(flipped) {}

    bool flipped_;
};

} // namespace platform
