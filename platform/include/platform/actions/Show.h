/*
 * Shows a node in one instant step, adding no field that would remember whether it was visible
 * before.
 */
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;

protected:
    Show() = default;
};

} // namespace platform
