#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

class Node;

// What the running scene offers a finger, as boxes in reference units (1024 x 768 over the window,
// origin at the bottom left), for the monkey to aim at: the enabled items of enabled menus, and the
// pictures of layers that take touches (their layer hit-tests them), each shown with all of its
// ancestors. Pictures that cover a quarter of the window or more are the scenery behind the rest and
// are left out; so is everything while a transition runs (touches are off then).
class TouchTargets {
public:
    static std::vector<Rect> ofRunningScene();
    // The same for any tree (tests), in a window of `window` points.
    static std::vector<Rect> of(const Node& root, Size window);
};

} // namespace platform
