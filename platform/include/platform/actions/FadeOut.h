#pragma once

#include "platform/actions/FadeTo.h"

namespace platform {

// Fades the node to transparent (0) from its opacity at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;

protected:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace platform
