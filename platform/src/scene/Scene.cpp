/*
 * Makes a node of the window's size, anchored at its centre but with a position that ignores that
 * anchor.
 */
#include "platform/scene/Scene.h"

#include "platform/base/Create.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Runtime::winSize());
    return true;
}

} // namespace platform
