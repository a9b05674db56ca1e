#pragma once

#include "platform/actions/FadeTo.h"

namespace platform {

// Fades the node to full opacity (255) from its opacity at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;

protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

} // namespace platform
