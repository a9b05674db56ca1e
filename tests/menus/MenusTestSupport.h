#pragma once

// Helpers of the menus tests, on top of the shell's: a stand-in mini-game for the stations and
// shortcuts, and the names of the pictures a sprite or button shows.

#include <string>

#include "platform/assets/Texture.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "shell/ShellTestSupport.h"
#include "support/StandInGame.h"

namespace menustest {

using ::StandInGame;

// The file a sprite's picture came from ("" when it shows none).
inline std::string pictureOf(const platform::Node* node) {
    auto* sprite = dynamic_cast<const platform::Sprite*>(node);
    return sprite && sprite->texture() ? sprite->texture()->name() : std::string();
}

// The file of a button's normal picture.
inline std::string normalPictureOf(const platform::MenuItemImage* item) {
    return item ? pictureOf(item->normalImage()) : std::string();
}
inline std::string selectedPictureOf(const platform::MenuItemImage* item) {
    return item ? pictureOf(item->selectedImage()) : std::string();
}

// A point of a node's parent space in the reference units the stage's touches take.
inline platform::Vec2 toReference(const platform::Node* parent, platform::Vec2 point) {
    platform::Vec2 world = parent->convertToWorldSpace(point);
    platform::Size window = platform::Director::shared().winSize();
    return {world.x * 1024 / window.width, world.y * 768 / window.height};
}

// The centre of a node's bounding box, in reference units.
inline platform::Vec2 centreOf(const platform::Node* node) {
    platform::Rect box = node->boundingBox();
    return toReference(node->parent(), {box.midX(), box.midY()});
}

}  // namespace menustest
