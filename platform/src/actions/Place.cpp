/*
 * Puts its target at a fixed position in one update, ignoring progress; without a target it does
 * nothing.
 */
#include "platform/actions/Place.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

Place* Place::create(Vec2 position) { return autoreleased(new Place(position)); }

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

} // namespace platform
