#pragma once

#include <vector>

#include "platform/input/BackKeyDelegate.h"

namespace platform {

// Hands the Back key (and the Menu key) to every registered delegate, in order of registration.
// Layers register while they are running with the keypad enabled. Changes during delivery are safe.
class BackKeyDispatcher {
public:
    BackKeyDispatcher() = default;
    BackKeyDispatcher(const BackKeyDispatcher&) = delete;
    BackKeyDispatcher& operator=(const BackKeyDispatcher&) = delete;

    void addDelegate(BackKeyDelegate* delegate);
    void removeDelegate(BackKeyDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const BackKeyDelegate* delegate) const;

    void dispatchBackKey();
    void dispatchMenuKey();

private:
    template <class Call>
    void dispatch(Call call);

    std::vector<BackKeyDelegate*> delegates_;  // nullptr where removed during delivery
    int dispatchDepth_ = 0;
};

} // namespace platform
