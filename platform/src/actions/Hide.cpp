/*
 * Hides its target in a single update, whatever the progress, and does nothing without a target;
 * its reverse is a Show.
 */
#include "platform/actions/Hide.h"

#include "Autoreleased.h"
#include "platform/actions/Show.h"
#include "platform/scene/Node.h"

namespace platform {

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

} // namespace platform
