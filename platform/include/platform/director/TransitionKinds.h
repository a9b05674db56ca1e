#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// Every transition kind, one row each, in the order the app's scene navigation numbers them (0
// cross-fade, 1 fade through black, ... 33 zoom flip about the horizontal axis). A row names the
// kind (its class is Transition<Name>, Transitions.h) and the effect that draws it: one of the
// families of effects with its settings. The effects are the director's own: only TransitionKinds.cpp
// reads the second column. A new kind is a new row.
#define PLATFORM_TRANSITION_TABLE(KIND)                                                                      \
    /* The old scene fades out over the new one. */                                                          \
    KIND(CrossFade, CrossFadeEffect{})                                                                       \
    /* The old scene fades out to black, then the new one fades in. */                                       \
    KIND(Fade, FadeEffect{})                                                                                 \
    /* Tiles of the old scene shrink away from the top-right corner towards the bottom-left. */              \
    KIND(FadeTR, TilesEffect{                                                                                \
        .columns = 12, .rows = 8, .shrinkWidth = true, .order = TileOrder::FromTopRight})                    \
    /* Rows of the old scene go from the top to the bottom. */                                               \
    KIND(FadeDown, TilesEffect{.columns = 1, .rows = 8, .shrinkWidth = false, .order = TileOrder::FromTop})  \
    /* Tiles of the old scene shrink away from the bottom-left corner towards the top-right. */              \
    KIND(FadeBL, TilesEffect{                                                                                \
        .columns = 12, .rows = 8, .shrinkWidth = true, .order = TileOrder::FromBottomLeft})                  \
    /* Rows of the old scene go from the bottom to the top. */                                               \
    KIND(FadeUp, TilesEffect{.columns = 1, .rows = 8, .shrinkWidth = false, .order = TileOrder::FromBottom}) \
    /* The screen turns over: the old scene about the vertical axis, the new one about the horizontal. */    \
    KIND(FlipAngular, FlipEffect{.outAboutVertical = true, .inAboutVertical = false, .zoom = false})         \
    /* The screen turns over about its vertical axis. */                                                     \
    KIND(FlipX, FlipEffect{.outAboutVertical = true, .inAboutVertical = true, .zoom = false})                \
    /* The screen turns over about its horizontal axis. */                                                   \
    KIND(FlipY, FlipEffect{.outAboutVertical = false, .inAboutVertical = false, .zoom = false})              \
    /* The old scene shrinks and jumps away, the new one jumps in and grows. */                              \
    KIND(JumpZoom, JumpZoomEffect{})                                                                         \
    /* The new scene moves in over the old one from the bottom, the left, the right, the top. */             \
    KIND(MoveInB, MoveInEffect{.from = Vec2(0, -1), .push = false})                                          \
    KIND(MoveInL, MoveInEffect{.from = Vec2(-1, 0), .push = false})                                          \
    KIND(MoveInR, MoveInEffect{.from = Vec2(1, 0), .push = false})                                           \
    KIND(MoveInT, MoveInEffect{.from = Vec2(0, 1), .push = false})                                           \
    /* The old scene is turned over like a page, from its right edge to the left. */                         \
    KIND(PageTurn, PageTurnEffect{})                                                                         \
    /* The old scene stays until the end. */                                                                  \
    KIND(Progress, WipeEffect{})                                                                             \
    /* A horizontal wipe: the new scene is uncovered from the left. */                                       \
    KIND(ProgressHorizontal, WipeEffect{                                                                     \
        .figure = WipeFigure::Bar, .midpoint = Vec2(1, 0), .changeRate = Vec2(1, 0)})                        \
    /* The new scene grows from the centre over the old one. */                                              \
    KIND(ProgressInOut, WipeEffect{.figure = WipeFigure::Bar, .newSceneInFigure = true})                     \
    /* The old scene shrinks to the centre, uncovering the new one. */                                       \
    KIND(ProgressOutIn, WipeEffect{.figure = WipeFigure::Bar})                                               \
    /* Radial wipes whose edge sweeps counter-clockwise, then clockwise, from twelve o'clock. */             \
    KIND(ProgressRadialCCW, WipeEffect{.figure = WipeFigure::Radial, .counterClockwise = false})             \
    KIND(ProgressRadialCW, WipeEffect{.figure = WipeFigure::Radial, .counterClockwise = true})               \
    /* A vertical wipe: the new scene is uncovered from the bottom. */                                       \
    KIND(ProgressVertical, WipeEffect{                                                                       \
        .figure = WipeFigure::Bar, .midpoint = Vec2(0, 1), .changeRate = Vec2(0, 1)})                        \
    /* The old scene spins and shrinks away, then the new one spins and grows in. */                         \
    KIND(RotoZoom, RotoZoomEffect{})                                                                         \
    /* The old scene shrinks while the new one grows. */                                                     \
    KIND(ShrinkGrow, ShrinkGrowEffect{})                                                                     \
    /* The new scene slides in from the bottom, the left, the right, the top, pushing the old one out. */    \
    KIND(SlideInB, MoveInEffect{.from = Vec2(0, -1), .push = true})                                          \
    KIND(SlideInL, MoveInEffect{.from = Vec2(-1, 0), .push = true})                                          \
    KIND(SlideInR, MoveInEffect{.from = Vec2(1, 0), .push = true})                                           \
    KIND(SlideInT, MoveInEffect{.from = Vec2(0, 1), .push = true})                                           \
    /* The old scene splits into columns moving up and down by turns, or rows moving left and right. */      \
    KIND(SplitCols, SplitEffect{.columns = true})                                                            \
    KIND(SplitRows, SplitEffect{.columns = false})                                                           \
    /* Tiles of the old scene switch off one by one in random order. */                                      \
    KIND(TurnOffTiles, TurnOffTilesEffect{})                                                                 \
    /* The flips, moving away and back: half about each axis, about the vertical axis, the horizontal. */    \
    KIND(ZoomFlipAngular, FlipEffect{.outAboutVertical = true, .inAboutVertical = false, .zoom = true})      \
    KIND(ZoomFlipX, FlipEffect{.outAboutVertical = true, .inAboutVertical = true, .zoom = true})             \
    KIND(ZoomFlipY, FlipEffect{.outAboutVertical = false, .inAboutVertical = false, .zoom = true})

// The kinds by name; their numbers are the app's.
enum class TransitionKind {
#define PLATFORM_TRANSITION_KIND_NAME(Name, ...) Name,
    PLATFORM_TRANSITION_TABLE(PLATFORM_TRANSITION_KIND_NAME)
#undef PLATFORM_TRANSITION_KIND_NAME
};

// The transitions by number.
class TransitionKinds {
public:
#define PLATFORM_TRANSITION_COUNT_ONE(Name, ...) +1
    static constexpr int kCount = 0 PLATFORM_TRANSITION_TABLE(PLATFORM_TRANSITION_COUNT_ONE);
#undef PLATFORM_TRANSITION_COUNT_ONE

    // The class name of a kind ("TransitionCrossFade"); "" outside 0..kCount-1.
    static const char* name(int kind);
    // A transition of that kind into the scene; nullptr for a kind outside 0..kCount-1 or no scene.
    static TransitionScene* create(int kind, float duration, Scene* scene);
};

} // namespace platform
