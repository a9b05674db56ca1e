#pragma once

#include "platform/actions/ScaleTo.h"

namespace platform {

// Multiplies the node's scale by (factorX, factorY) over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Scales by the inverse factors; nullptr when a factor is 0.
    ScaleBy* reverse() const override;

protected:
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, 1, 1), factorX_(factorX), factorY_(factorY) {}

    float factorX_, factorY_;
};

} // namespace platform
