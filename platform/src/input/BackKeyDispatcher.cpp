/*
 * Hands back and menu keys to the modal delegate if one is set, else to the registered delegates
 * in the order they were added. dispatchDepth_ counts running deliveries: while it is above zero,
 * removal only nulls a slot, and the outermost dispatch erases the nulls at its end.
 */
#include "platform/input/BackKeyDispatcher.h"

#include <algorithm>

namespace platform {

void BackKeyDispatcher::addDelegate(BackKeyDelegate* delegate) {
    // A null or repeated registration is ignored, so one key reaches a delegate once.
    if (!delegate || isRegistered(delegate)) return;
    delegates_.push_back(delegate);
}

void BackKeyDispatcher::removeDelegate(BackKeyDelegate* delegate) {
    auto found = std::find(delegates_.begin(), delegates_.end(), delegate);
    if (found == delegates_.end()) return;
    if (dispatchDepth_ > 0)
        *found = nullptr;  // dropped after delivery
    else
        delegates_.erase(found);
}

void BackKeyDispatcher::removeAllDelegates() {
    modal_ = nullptr;
    if (dispatchDepth_ > 0)
        std::fill(delegates_.begin(), delegates_.end(), nullptr);
    else
        delegates_.clear();
}

bool BackKeyDispatcher::isRegistered(const BackKeyDelegate* delegate) const {
    return delegate && std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

template <class Call>
void BackKeyDispatcher::dispatch(Call call) {
    ++dispatchDepth_;
    // Delegates added during delivery wait for the next key.
    const std::size_t count = delegates_.size();
    // Goes by index because a delegate may add another during its call, which can reallocate the
    // vector and would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (BackKeyDelegate* delegate = delegates_[i]) call(*delegate);
    if (--dispatchDepth_ == 0) std::erase(delegates_, nullptr);
}

void BackKeyDispatcher::dispatchBackKey() {
    if (modal_) {
        modal_->keyBackClicked();
        return;
    }
    dispatch([](BackKeyDelegate& delegate) { delegate.keyBackClicked(); });
}

void BackKeyDispatcher::dispatchMenuKey() {
    if (modal_) {
        modal_->keyMenuClicked();
        return;
    }
    dispatch([](BackKeyDelegate& delegate) { delegate.keyMenuClicked(); });
}

} // namespace platform
