/*
 * Makes autoreleased fades described by a duration alone; the reverse is a FadeIn lasting just as
 * long.
 */
#include "platform/actions/FadeOut.h"

#include "Autoreleased.h"
#include "platform/actions/FadeIn.h"

namespace platform {

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

} // namespace platform
