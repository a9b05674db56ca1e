#pragma once

#include <variant>

#include "platform/base/Geometry.h"
#include "platform/director/TransitionKinds.h"

namespace platform {

class TransitionPainter;

// The families of transition effects: each draws one way of changing scenes at progress t (0..1),
// by the settings its kinds give it in the table of TransitionKinds.h.

// The old scene fades out over the new one.
struct CrossFadeEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene fades out to black, then the new one fades in.
struct FadeEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// Where the tiles of an old scene start to go.
enum class TileOrder { FromTopRight, FromBottomLeft, FromTop, FromBottom };

// The old scene, cut into tiles, shrinks away tile by tile over the new one (in height, and in width
// too where shrinkWidth), in the order.
struct TilesEffect {
    int columns = 1;
    int rows = 1;
    bool shrinkWidth = false;
    TileOrder order = TileOrder::FromBottom;
    void draw(TransitionPainter& paint, float t) const;
};

// Tiles of the old scene switch off one by one in a shuffled order, the same on every run.
struct TurnOffTilesEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// The screen turns over: the old scene turns away about one axis during the first half, the new one
// turns in about an axis during the second; with zoom the picture also moves away and back.
struct FlipEffect {
    bool outAboutVertical = true;
    bool inAboutVertical = true;
    bool zoom = false;
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene shrinks and jumps away, the new one jumps in and grows.
struct JumpZoomEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// The new scene comes in over the old one, which stays, from one side (a direction of unit steps:
// (0, -1) from below, (-1, 0) from the left, ...); with push the old scene is pushed out ahead of it.
struct MoveInEffect {
    Vec2 from;
    bool push = false;
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene is turned over like a page, from its right edge to the left.
struct PageTurnEffect {
    void draw(TransitionPainter& paint, float t) const;
};

enum class WipeFigure { Whole, Bar, Radial };

// A wipe: one scene is shown through a figure that grows (the new scene) or shrinks (the old one)
// with the progress, the other whole behind it. The whole figure keeps the old scene until the end.
struct WipeEffect {
    WipeFigure figure = WipeFigure::Whole;
    bool newSceneInFigure = false;  // else the old one
    Vec2 midpoint{0.5f, 0.5f};
    Vec2 changeRate{1, 1};          // bar only
    bool counterClockwise = false;  // radial only: the way the figure runs from twelve o'clock
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene spins and shrinks away, then the new one spins and grows in.
struct RotoZoomEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene shrinks while the new one grows.
struct ShrinkGrowEffect {
    void draw(TransitionPainter& paint, float t) const;
};

// The old scene splits into strips (columns moving up and down by turns, or rows moving left and
// right by turns) that slide off and uncover the new scene.
struct SplitEffect {
    bool columns = true;
    void draw(TransitionPainter& paint, float t) const;
};

using TransitionEffect =
    std::variant<CrossFadeEffect, FadeEffect, TilesEffect, TurnOffTilesEffect, FlipEffect, JumpZoomEffect,
                 MoveInEffect, PageTurnEffect, WipeEffect, RotoZoomEffect, ShrinkGrowEffect, SplitEffect>;

// The effect of a kind, from its row of the table.
const TransitionEffect& effectOf(TransitionKind kind);

} // namespace platform
