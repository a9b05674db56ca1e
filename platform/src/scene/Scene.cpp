#include "platform/scene/Scene.h"

#include "platform/base/Create.h"
#include "platform/director/Director.h"

namespace platform {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
    return true;
}

} // namespace platform
