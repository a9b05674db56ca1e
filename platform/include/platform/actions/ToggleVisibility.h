/*
 * Inverts a node's visibility in one instant step, so the result depends on the state it finds,
 * and two runs cancel out.
 */
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    void update(float t) override;
    ToggleVisibility* clone() const override;
    ActionInstant* reverse() const override;

protected:
    ToggleVisibility() = default;
};

} // namespace platform
