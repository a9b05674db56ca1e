/*
 * Flips the target's visibility on every update. Two flips cancel out, so the reverse is simply
 * another toggle.
 */
#include "platform/actions/ToggleVisibility.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

ActionInstant* ToggleVisibility::reverse() const { return create(); }

} // namespace platform
