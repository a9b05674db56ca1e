#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Mirrors a sprite's picture along Y (sets its flip Y flag); on a node that is not a sprite it
// does nothing but log one warning.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);

    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

protected:
    explicit FlipY(bool flipped) : flipped_(flipped) {}

    bool flipped_;
};

} // namespace platform
