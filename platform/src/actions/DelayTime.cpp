/*
 * Lets its duration pass without touching the node, so its reverse is simply another wait of equal
 * length.
 */
#include "platform/actions/DelayTime.h"

#include "Autoreleased.h"

namespace platform {

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

} // namespace platform
