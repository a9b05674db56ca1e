/*
 * Counts references and deletes the object at the last release; autorelease leaves a release to
 * the shared pool's next drain.
 */
#include "platform/base/Ref.h"

#include <atomic>
#include <cassert>

#include "platform/base/AutoreleasePool.h"

namespace platform {

namespace {
std::atomic<std::int64_t> liveObjects{0};
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() {
    --liveObjects;
    if (!liveness_) return;
    // With watchers left, the record outlives the object so that they can still read that it is
    // gone.
    if (liveness_->watchers == 0) {
        delete liveness_;
    } else {
        liveness_->alive = false;
    }
}

Ref::Liveness* Ref::liveness() {
    // Made on first request, so unwatched objects need no extra allocation.
    if (!liveness_) liveness_ = new Liveness();
    return liveness_;
}

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a freed object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a freed object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

std::int64_t Ref::liveObjectCount() { return liveObjects.load(); }

} // namespace platform
