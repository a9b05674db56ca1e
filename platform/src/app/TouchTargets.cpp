/*
 * Collects the screen boxes of nodes that count as touch targets, scaled from the window's size to
 * a 1024 by 768 reference. Walk goes down the visible tree, carrying along whether a layer above
 * takes touches, and stores a box before it visits the node's children. Menu items qualify through
 * their menu, sprites through a touch layer and a size limit.
 */
#include "platform/app/TouchTargets.h"

#include "platform/director/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {

constexpr float kReferenceWidth = 1024;
constexpr float kReferenceHeight = 768;
// A sprite must cover less than this share of the reference area: 0.25 * 1024 * 768 = 196608, so a
// 512 by 384 box is just too large.
constexpr float kSceneryShare = 0.25f;

struct Walk {
    Size window;
    std::vector<Rect> boxes;

    Rect referenceBox(const Node& node) const {
        const Size size = node.contentSize();
        const Rect box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
        const float sx = kReferenceWidth / window.width, sy = kReferenceHeight / window.height;
        return Rect(box.origin.x * sx, box.origin.y * sy, box.size.width * sx, box.size.height * sy);
    }

    bool isTarget(const Node& node, bool inTouchLayer) const {
        if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
            const auto* menu = dynamic_cast<const Menu*>(node.parent());
            return item->isEnabled() && menu && menu->isEnabled();
        }
        if (!inTouchLayer || !dynamic_cast<const Sprite*>(&node)) return false;
        const Size size = node.contentSize();
        const Rect box = referenceBox(node);
        return size.width > 0 && size.height > 0 &&
               box.size.width * box.size.height < kSceneryShare * kReferenceWidth * kReferenceHeight;
    }

    // inTouchLayer is passed by value, so a touch layer affects its own subtree but not its
    // siblings. An invisible node ends the walk for everything below it.
    void visit(const Node& node, bool inTouchLayer) {
        if (!node.isVisible()) return;
        if (const auto* layer = dynamic_cast<const Layer*>(&node); layer && layer->isTouchEnabled()) inTouchLayer = true;
        if (isTarget(node, inTouchLayer)) boxes.push_back(referenceBox(node));
        for (const Node* child : node.children()) visit(*child, inTouchLayer);
    }
};

} // namespace

std::vector<Rect> TouchTargets::of(const Node& root, Size window) {
    // referenceBox divides by both sides of the window.
    if (window.width <= 0 || window.height <= 0) return {};
    Walk walk{window, {}};
    walk.visit(root, false);
    return std::move(walk.boxes);
}

std::vector<Rect> TouchTargets::ofRunningScene() {
    const Director& director = Director::shared();
    const Scene* scene = director.runningScene();
    if (!scene || scene->isTransition()) return {};
    return of(*scene, director.winSize());
}

} // namespace platform
