/*
 * Gives actions their defaults: no reverse, no effect, and done at once unless a subclass
 * overrides them.
 */
#include "platform/actions/Action.h"

namespace platform {

Action* Action::reverse() const { return nullptr; }

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
    ++runId_;
}

// originalTarget_ stays set, because ActionManager::removeAction() finds the element through it.
void Action::stop() {
    target_ = nullptr;
    ++runId_;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

} // namespace platform
