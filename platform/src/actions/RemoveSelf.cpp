#include "platform/actions/RemoveSelf.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

RemoveSelf* RemoveSelf::create(bool cleanup) { return autoreleased(new RemoveSelf(cleanup)); }

// The action manager keeps the node alive until this frame's actions are through, so removing it
// (and stopping this very action) from here is safe.
void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

} // namespace platform
