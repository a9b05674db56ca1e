/*
 * Makes autoreleased fades described by a duration alone, which both clones and the FadeOut used
 * as reverse take over.
 */
#include "platform/actions/FadeIn.h"

#include "Autoreleased.h"
#include "platform/actions/FadeOut.h"

namespace platform {

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

} // namespace platform
