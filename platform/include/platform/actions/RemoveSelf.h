#pragma once

#include "platform/actions/ActionInstant.h"

namespace platform {

// Removes the node from its parent; with cleanup (the default) its actions and timers stop too,
// this action's own sequence included, so nothing placed after it runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;
    RemoveSelf* clone() const override;

protected:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool cleanup_;
};

} // namespace platform
