#pragma once

#include <cstdint>

namespace platform {

template <class T>
class WeakRef;

// Base of every counted object (nodes, actions, textures, arrays...).
// A new object holds one reference owned by whoever created it. Factories hand that reference to the
// current autorelease pool, so an object nobody retains is freed when the pool drains at the end of
// the frame. Never delete a Ref by hand: release it.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();

    std::uint32_t referenceCount() const { return referenceCount_; }

    // Counts live Ref objects; tests use it to prove a replaced scene was freed.
    static std::int64_t liveObjectCount();

protected:
    Ref();

private:
    template <class T>
    friend class WeakRef;
    // Shared with the weak references to this object; made on the first one.
    struct Liveness {
        std::uint32_t watchers = 0;
        bool alive = true;
    };
    Liveness* liveness();

    std::uint32_t referenceCount_ = 1;
    Liveness* liveness_ = nullptr;
};

} // namespace platform
