#pragma once

#include <cstdint>

#include "platform/actions/ActionInterval.h"
#include "platform/base/Color.h"

namespace platform {

// Adds (dr, dg, db) to the node's colour over the duration; each channel stays within 0-255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    TintBy(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db)
        : ActionInterval(duration), deltaRed_(dr), deltaGreen_(dg), deltaBlue_(db) {}

    std::int16_t deltaRed_, deltaGreen_, deltaBlue_;
    Color3B start_;
};

} // namespace platform
