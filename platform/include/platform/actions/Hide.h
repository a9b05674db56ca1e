/*
 * Hides a node in one instant step; reverse() returns the base type, so the opposite needn't be a
 * Hide.
 */
#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;

protected:
    Hide() = default;
};

} // namespace platform
