#pragma once

#include "platform/scene/Node.h"

namespace platform {

// The root of a tree the director runs. Window-sized, anchored in its centre, positioned by its
// bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    const char* kindName() const override { return "Scene"; }
    // Transitions are scenes that show two others; the director treats them apart (see Director).
    virtual bool isTransition() const { return false; }

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Scene() = default;
};

} // namespace platform
