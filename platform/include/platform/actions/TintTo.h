#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Color.h"

namespace platform {

// Changes the node's colour from its colour at the start to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

protected:
    TintTo(float duration, Color3B end) : ActionInterval(duration), end_(end) {}

    Color3B end_;
    Color3B start_;
};

} // namespace platform
