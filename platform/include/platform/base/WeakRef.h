#pragma once

#include <utility>

#include "platform/base/Ref.h"

namespace platform {

// A reference that does not keep its object alive and knows when it is gone: get() is the object
// while it lives and nullptr once it has been freed. Call-back holders use it for their targets
// (see Selectors.h).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), liveness_(object ? object->liveness() : nullptr) { watch(); }
    WeakRef(const WeakRef& other) : object_(other.object_), liveness_(other.liveness_) { watch(); }
    ~WeakRef() { unwatch(); }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(object_, other.object_);
        std::swap(liveness_, other.liveness_);
        return *this;
    }

    T* get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    void watch() {
        if (liveness_) ++liveness_->watchers;
    }
    void unwatch() {
        if (!liveness_) return;
        if (--liveness_->watchers == 0 && !liveness_->alive) delete liveness_;
    }

    T* object_ = nullptr;
    Ref::Liveness* liveness_ = nullptr;
};

} // namespace platform
