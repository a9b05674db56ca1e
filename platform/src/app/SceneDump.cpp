/*
 * Turns the running scene into a JSON tree for reading and comparing. dumpScene writes the clock,
 * frame count and window size, then hands the scene to dumpNode, which describes one node and
 * calls itself for the children. addKindFields adds what only certain kinds of node have. Nodes
 * are reached through const references, and floats pass through rounded() on the way out.
 */
#include "platform/app/SceneDump.h"

#include <cmath>
#include <typeinfo>

#include "platform/assets/Texture.h"
#include "platform/base/TypeName.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {
// Three decimals: enough to place a node, short enough to read and compare.
double rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

nlohmann::json pair(float a, float b) { return nlohmann::json::array({rounded(a), rounded(b)}); }

// The first match wins, and dynamic_cast also accepts subclasses, so an app class derived from
// Sprite gets the sprite fields. A new kind that derives from one tested here must be tested
// before it. Other nodes get no extra fields.
void addKindFields(const Node& node, nlohmann::json& out) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        // "texture" is written as null when there is none, while "frame" is left out when empty.
        out["texture"] = sprite->texture() ? nlohmann::json(sprite->texture()->name()) : nlohmann::json();
        if (!sprite->frameName().empty()) out["frame"] = sprite->frameName();
        out["flipX"] = sprite->isFlipX();
        out["flipY"] = sprite->isFlipY();
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        out["text"] = label->string();
        out["font"] = label->fontName();
        out["fontSize"] = rounded(label->fontSize());
    } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        out["enabled"] = item->isEnabled();
        out["selected"] = item->isSelected();
    } else if (const auto* progress = dynamic_cast<const ProgressTimer*>(&node)) {
        out["percentage"] = rounded(progress->percentage());
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
        out["file"] = particles->file();
        out["active"] = particles->isActive();
    }
}
} // namespace

nlohmann::json SceneDump::dumpNode(const Node& node) {
    nlohmann::json out;
    out["kind"] = node.kindName();
    // typeid on the reference gives the node's dynamic class, so "class" appears just for types
    // that isPlatformTypeName does not claim.
    const std::string className = demangledTypeName(typeid(node));
    if (!isPlatformTypeName(className)) out["class"] = className;
    out["tag"] = node.tag();
    out["z"] = node.zOrder();
    out["pos"] = pair(node.positionX(), node.positionY());
    out["anchor"] = pair(node.anchorPoint().x, node.anchorPoint().y);
    out["scale"] = pair(node.scaleX(), node.scaleY());
    out["rotation"] = rounded(node.rotation());
    out["visible"] = node.isVisible();
    out["opacity"] = node.opacity();
    const Color3B color = node.color();
    out["color"] = {color.r, color.g, color.b};
    out["size"] = pair(node.contentSize().width, node.contentSize().height);
    const Size size = node.contentSize();
    // The node's own rectangle, from (0, 0) to its content size, carried into world space; "pos"
    // is the position the node itself reports.
    const Rect box = node.nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    out["box"] = {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height)};
    addKindFields(node, out);
    out["actions"] = node.numberOfRunningActions();
    nlohmann::json children = nlohmann::json::array();
    for (const Node* child : node.children()) children.push_back(dumpNode(*child));
    // A leaf still gets "children": [], so readers need no test for a missing key.
    out["children"] = std::move(children);
    return out;
}

nlohmann::json SceneDump::dumpScene() {
    const Director& director = Director::shared();
    const Size window = director.winSize();
    nlohmann::json out;
    out["t"] = director.totalTime();
    out["frame"] = director.frameCount();
    out["window"] = pair(window.width, window.height);
    const Scene* scene = director.runningScene();
    // Null when no scene runs. A transition is dumped as it stands here, whereas
    // ScriptPlayer::runningSceneClass looks through it to the incoming scene.
    out["scene"] = scene ? dumpNode(*scene) : nlohmann::json();
    return out;
}

} // namespace platform
