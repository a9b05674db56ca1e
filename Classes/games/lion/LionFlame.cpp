/*
 * Turns lists of fire pictures into endless frame animations and builds the single flames of a
 * ring. Each call makes a new action, so every flame runs its own.
 */
#include "games/lion/LionFlame.h"

#include <initializer_list>

#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqString.h"

namespace {

// One round lasts 0.2 s times the number of files: 0.6 s for a ring, 0.4 s for a pot.
platform::ActionInterval* burning(std::initializer_list<const char*> files) {
    TiqArray* names = TiqArray::create();
    for (const char* file : files) names->setObject(TiqString::stringWithFormat("%s", file));
    return TiqRepeatForever::applyRepeatForever(TiqFrameAnimation::applyFrame(0.2f, names));
}

}  // namespace

platform::ActionInterval* LionFlame::ringBurning() {
    return burning({"fire1_01.png", "fire1_02.png", "fire1_03.png"});
}

platform::ActionInterval* LionFlame::potBurning() { return burning({"fire1_01.png", "fire1_02.png"}); }

// Returns null, with nothing added to the holder, when the picture can't be made.
TiqImage* LionFlame::addBurning(platform::Node* holder, float x, float y, float u, float v) {
    TiqImage* flame = TiqImage::imageAdd("fire1_01.png");
    if (!flame) return nullptr;
    flame->applyAnchorPoint(0, 0);
    flame->applyPosition(x, y);
    flame->applyScaleX(0.45f * u);
    flame->applyScaleY(0.45f * v);
    holder->addChild(flame);
    flame->applyAction(ringBurning());
    return flame;
}
