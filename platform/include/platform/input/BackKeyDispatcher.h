#pragma once

#include <vector>

#include "platform/input/BackKeyDelegate.h"

namespace platform {

// Hands the Back key (and the Menu key) to every registered delegate, in order of registration.
// Layers register while they are running with the keypad enabled. Changes during delivery are safe.
// While a modal delegate is set (a dialog over the scene), the keys go to it alone, as a phone's
// Back closes the dialog and not the screen behind it.
class BackKeyDispatcher {
public:
    BackKeyDispatcher() = default;
    BackKeyDispatcher(const BackKeyDispatcher&) = delete;
    BackKeyDispatcher& operator=(const BackKeyDispatcher&) = delete;

    void addDelegate(BackKeyDelegate* delegate);
    void removeDelegate(BackKeyDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const BackKeyDelegate* delegate) const;

    // nullptr gives the keys back to the registered delegates.
    void setModalDelegate(BackKeyDelegate* delegate) { modal_ = delegate; }
    BackKeyDelegate* modalDelegate() const { return modal_; }

    void dispatchBackKey();
    void dispatchMenuKey();

private:
    template <class Call>
    void dispatch(Call call);

    std::vector<BackKeyDelegate*> delegates_;  // nullptr where removed during delivery
    int dispatchDepth_ = 0;
    BackKeyDelegate* modal_ = nullptr;
};

} // namespace platform
