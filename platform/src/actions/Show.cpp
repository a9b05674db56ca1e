/*
 * Makes the target visible on every update, whatever time is passed, and does nothing without a
 * target; its reverse is a Hide.
 */
#include "platform/actions/Show.h"

#include "Autoreleased.h"
#include "platform/actions/Hide.h"
#include "platform/scene/Node.h"

namespace platform {

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

} // namespace platform
