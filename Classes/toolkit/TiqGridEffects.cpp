/*
 * Translates the toolkit's plain int and float arguments into the types the platform's grid and
 * tile actions take, then returns the new action as it comes. Integer ranges become floats, centre
 * coordinates become a Vec2, and counts of waves, twirls, jumps or strips pass through count(),
 * which stops negative values. Columns and rows of a grid are handed on as signed values without
 * that step. The factories share no state here, except that the turn-off effect draws from the
 * program's random generator.
 */
#include "TiqGridEffects.h"

#include "platform/actions/FadeOutBLTiles.h"
#include "platform/actions/FadeOutDownTiles.h"
#include "platform/actions/FadeOutTRTiles.h"
#include "platform/actions/FadeOutUpTiles.h"
#include "platform/actions/FlipX3D.h"
#include "platform/actions/FlipY3D.h"
#include "platform/actions/JumpTiles3D.h"
#include "platform/actions/Lens3D.h"
#include "platform/actions/Liquid.h"
#include "platform/actions/Ripple3D.h"
#include "platform/actions/Shaky3D.h"
#include "platform/actions/ShakyTiles3D.h"
#include "platform/actions/ShatteredTiles3D.h"
#include "platform/actions/ShuffleTiles.h"
#include "platform/actions/SplitCols.h"
#include "platform/actions/SplitRows.h"
#include "platform/actions/TurnOffTiles.h"
#include "platform/actions/Twirl.h"
#include "platform/actions/Waves.h"
#include "platform/actions/Waves3D.h"
#include "platform/actions/WavesTiles3D.h"
#include "platform/base/Random.h"

using platform::ActionInterval;
using platform::Vec2;

namespace {
// Counts (waves, twirls, jumps, rows) below zero mean none.
unsigned count(int value) { return value > 0 ? static_cast<unsigned>(value) : 0u; }
}  // namespace

// The range is a whole number in this interface but a float for the platform, so fractions cannot
// be asked for here.
ActionInterval* TiqShaky3D::applyShaky3D(float duration, int columns, int rows, int range, bool shakeZ) {
    return platform::Shaky3D::create(duration, columns, rows, static_cast<float>(range), shakeZ);
}
// A plain conversion of -1 to a 32-bit unsigned would give 4294967295 waves; count() makes it 0,
// while 4 stays 4.
ActionInterval* TiqWaves3D::applyWaves3D(float duration, int columns, int rows, int waves, float amplitude) {
    return platform::Waves3D::create(duration, columns, rows, count(waves), amplitude);
}
ActionInterval* TiqFlipX3D::applyFlipX3D(float duration) { return platform::FlipX3D::create(duration); }
ActionInterval* TiqFlipY3D::applyFlipY3D(float duration) { return platform::FlipY3D::create(duration); }
ActionInterval* TiqRipple3D::applyRipple3D(float duration, int columns, int rows, float centreX,
                                           float centreY, float radius, int waves, float amplitude) {
    // The two centre floats are joined without scaling, so they must already be in the coordinates
    // the platform's ripple uses. The radius is likewise passed on unchanged.
    return platform::Ripple3D::create(duration, columns, rows, Vec2(centreX, centreY), radius, count(waves),
                                      amplitude);
}
ActionInterval* TiqLiquid::applyLiquid(float duration, int columns, int rows, int waves, float amplitude) {
    return platform::Liquid::create(duration, columns, rows, count(waves), amplitude);
}
ActionInterval* TiqWaves::applyWaves(float duration, int columns, int rows, int waves, float amplitude,
                                     bool horizontal, bool vertical) {
    // The two direction flags are independent and go through separately, so a caller may set both,
    // one or neither.
    return platform::Waves::create(duration, columns, rows, count(waves), amplitude, horizontal, vertical);
}
ActionInterval* TiqTwirl::applyTwirl(float duration, int columns, int rows, float centreX, float centreY,
                                     int twirls, float amplitude) {
    // Only the number of twirls is limited to zero and above; a negative amplitude reaches the
    // platform with its sign.
    return platform::Twirl::create(duration, columns, rows, Vec2(centreX, centreY), count(twirls), amplitude);
}
ActionInterval* TiqShakyTiles3D::applyShakyTiles3D(float duration, int columns, int rows, int range,
                                                   bool shakeZ) {
    return platform::ShakyTiles3D::create(duration, columns, rows, static_cast<float>(range), shakeZ);
}
ActionInterval* TiqShatteredTiles3D::applyShatteredTiles3D(float duration, int columns, int rows, int range,
                                                           bool shatterZ) {
    return platform::ShatteredTiles3D::create(duration, columns, rows, static_cast<float>(range), shatterZ);
}
// The caller chooses the seed, so nothing is drawn from the shared generator here, unlike in
// applyTurnOffTiles below.
ActionInterval* TiqShuffleTiles::applyShuffleTiles(float duration, int columns, int rows, unsigned seed) {
    return platform::ShuffleTiles::create(duration, columns, rows, seed);
}
ActionInterval* TiqFadeOutTRTiles::applyFadeOutTRTiles(float duration, int columns, int rows) {
    return platform::FadeOutTRTiles::create(duration, columns, rows);
}
ActionInterval* TiqFadeOutBLTiles::applyFadeOutBLTiles(float duration, int columns, int rows) {
    return platform::FadeOutBLTiles::create(duration, columns, rows);
}
ActionInterval* TiqFadeOutUpTiles::applyFadeOutUpTiles(float duration, int columns, int rows) {
    return platform::FadeOutUpTiles::create(duration, columns, rows);
}
ActionInterval* TiqFadeOutDownTiles::applyFadeOutDownTiles(float duration, int columns, int rows) {
    return platform::FadeOutDownTiles::create(duration, columns, rows);
}
// Each call takes one number from the shared generator, so adding or removing a call shifts the
// numbers that later users get in a seeded run.
ActionInterval* TiqTurnOffTiles::applyTurnOffTiles(float duration, int columns, int rows) {
    // The order comes from the program's one random generator, so a seeded run repeats it.
    return platform::TurnOffTiles::create(duration, columns, rows, platform::Random::next());
}
ActionInterval* TiqWavesTiles3D::applyWavesTiles3D(float duration, int columns, int rows, int waves,
                                                   float amplitude) {
    return platform::WavesTiles3D::create(duration, columns, rows, count(waves), amplitude);
}
ActionInterval* TiqJumpTiles3D::applyJumpTiles3D(float duration, int columns, int rows, int jumps,
                                                 float amplitude) {
    // As with waves, a jump count of -2 becomes 0 before it reaches the platform.
    return platform::JumpTiles3D::create(duration, columns, rows, count(jumps), amplitude);
}
ActionInterval* TiqSplitRows::applySplitRows(float duration, int rows) {
    // Here rows is a count of strips rather than one side of a grid, which is why it goes through
    // count() and the grid factories' rows do not.
    return platform::SplitRows::create(duration, count(rows));
}
ActionInterval* TiqSplitCols::applySplitCols(float duration, int columns) {
    return platform::SplitCols::create(duration, count(columns));
}
ActionInterval* TiqLens3D::applyLens3D(float duration, int columns, int rows, float centreX, float centreY,
                                       float radius) {
    // The lens takes a centre and radius but no count or amplitude, so no value needs limiting to
    // zero.
    return platform::Lens3D::create(duration, columns, rows, Vec2(centreX, centreY), radius);
}
