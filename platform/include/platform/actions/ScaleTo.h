#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Scales the node from its scale at the start to (endX, endY).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

} // namespace platform
