#pragma once

#include <cstdint>

#include "platform/actions/ActionInterval.h"

namespace platform {

// Changes the node's opacity from its value at the start to the given one (0-255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    std::uint8_t end_;
    std::uint8_t start_ = 255;
};

} // namespace platform
