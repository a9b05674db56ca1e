/*
 * Makes actions that call a member function of a target, so that code can run between the steps of
 * a sequence.
 */
#include "TiqCallFunc.h"

#include "platform/actions/CallFunc.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/CallFuncND.h"

platform::FiniteTimeAction* TiqCallFunc::create(platform::Ref* target, platform::SelectorCall method) {
    return platform::CallFunc::create(target, method);
}

platform::FiniteTimeAction* TiqCallFuncN::create(platform::Ref* target, platform::SelectorCallN method) {
    return platform::CallFuncN::create(target, method);
}

platform::FiniteTimeAction* TiqCallFuncND::create(platform::Ref* target, platform::SelectorCallND method,
                                                  void* data) {
    // The data pointer is handed on without being read here; the caller must keep what it points
    // to valid until the call-back has run.
    return platform::CallFuncND::create(target, method, data);
}
