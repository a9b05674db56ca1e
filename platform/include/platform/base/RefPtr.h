/*
 * Ties one counted reference to the lifetime of each non-null pointer; assignment and reset drop
 * the old one through a temporary's destructor.
 */
#pragma once

#include <utility>

#include "platform/base/Ref.h"

namespace platform {

// Owning smart pointer over an intrusively counted object: retains on copy and assignment,
// releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Adds to the creator's reference: a new object goes from 1 to 2, and the creator still owes
    // its own release.
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { if (object_) object_->release(); }

    // The parameter holds its reference before the old one is dropped, so self-assignment cannot
    // free the object.
    RefPtr& operator=(RefPtr other) noexcept { std::swap(object_, other.object_); return *this; }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // This pointer is already null when the temporary releases the object.
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

private:
    T* object_ = nullptr;
};

} // namespace platform
