/*
 * Creates the empty action autoreleased; with no state to copy, a clone is simply a new one.
 */
#include "TiqAction.h"

TiqAction* TiqAction::create() {
    auto* action = new TiqAction();
    action->autorelease();
    return action;
}

platform::Action* TiqAction::clone() const { return create(); }
