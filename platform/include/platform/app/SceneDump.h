#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Node;

// The scene tree as JSON, for the `dump` script command and tests:
// {"t", "frame", "window": [w, h], "scene": NODE}, where a NODE has kind, class (the app's class, when
// the node is one), tag, z, pos, anchor, scale [sx, sy], rotation, visible, opacity, color, size, box
// (the bounding box in window points), texture or frame (sprites), text (labels), actions (running
// count), flipX, and children (in drawing order).
class SceneDump {
public:
    // The running scene ("scene" is null when none runs).
    static nlohmann::json dumpScene();
    static nlohmann::json dumpNode(const Node& node);
};

} // namespace platform
