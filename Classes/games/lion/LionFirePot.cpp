/*
 * Builds a fire pot from three pictures and keeps them moving as one. build() only places the
 * pieces; slide() must follow before anything moves or burns, and it may be called again to reuse
 * the pot.
 */
#include "games/lion/LionFirePot.h"

#include "games/lion/LionFlame.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"

namespace {

constexpr float kPotY = 245;
constexpr float kFlameY = 280;

TiqImage* part(platform::Node* layer, const char* file, float x, float y, int z, float u, float v) {
    TiqImage* made = TiqImage::imageAdd(file);
    if (!made) return nullptr;
    // x comes in points already, while y is a reference height and still needs v.
    made->applyPosition(x, y * v);
    made->applyScaleX(u);
    made->applyScaleY(v);
    layer->addChild(made, z);
    return made;
}

}  // namespace

LionFirePot LionFirePot::build(platform::Node* layer, float x, float u, float v) {
    LionFirePot pot;
    pot.back_ = part(layer, "cup_down.png", x, kPotY, 1, u, v);
    pot.front_ = part(layer, "cup_up.png", x, kPotY, 2, u, v);
    pot.flame_ = part(layer, "fire1_01.png", x, kFlameY, 1, u, v);
    return pot;
}

void LionFirePot::slide(float x, float pointsPerSecond) const {
    for (TiqImage* piece : {back_, front_, flame_}) {
        if (!piece) continue;
        piece->stopAllActions();
        piece->applyPositionX(x);
        piece->applyAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(1, pointsPerSecond, 0)));
    }
    // The loop has just stopped all the flame's actions, so its burning has to start after it.
    if (flame_) flame_->applyAction(LionFlame::potBurning());
}
