/*
 * Builds a ring of fire as three separate nodes on the layer, a creeper and two holders full of
 * flames, and moves them in step. The nodes aren't tied to each other: drift(), stop() and place()
 * have to treat all three alike or the ring comes apart. Each one skips a piece that couldn't be
 * made.
 */
#include "games/lion/LionRing.h"

#include <array>

#include "games/lion/LionFlame.h"
#include "platform/scene/LayerColor.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"

namespace {

struct Spot {
    float x, y;
};

// Inside the holders, reference units: the front half bends round from the lower rim over the
// right side to the top; the back half closes the circle on the left.
constexpr std::array<Spot, LionRing::kFrontFlames> kFront = {{{45, 20}, {65, 30}, {75, 50}, {80, 70},
                                                              {85, 90}, {85, 105}, {85, 120}, {85, 135},
                                                              {80, 150}, {70, 165}, {50, 190}, {20, 190}}};
constexpr std::array<Spot, LionRing::kBackFlames> kBack = {{{10, 165}, {5, 150}, {5, 135}, {1, 120},
                                                            {-5, 105}, {1, 90}, {5, 75}, {10, 60},
                                                            {15, 45}, {25, 30}, {30, 20}}};

// The holder's size doesn't bound its flames: the front ones start as far right as x = 85, beyond
// these 50 points.
constexpr float kHolderWidth = 50;    // points
constexpr float kHolderHeight = 250;  // points
constexpr float kHolderY = 310;
constexpr float kCreeperY = 560;

template <std::size_t N>
platform::LayerColor* holder(platform::Node* layer, const std::array<Spot, N>& spots, float x, int z, float u,
                             float v) {
    // Alpha 0 keeps the holder itself unseen; only its flames show.
    platform::LayerColor* made = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), kHolderWidth, kHolderHeight);
    if (!made) return nullptr;
    made->setPosition(x * u, kHolderY * v);
    for (const Spot& spot : spots) LionFlame::addBurning(made, spot.x * u, spot.y * v, u, v);
    layer->addChild(made, z);
    return made;
}

void driftNode(platform::Node* node, float speed) {
    if (node) node->runAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(1, speed, 0)));
}

}  // namespace

LionRing LionRing::build(platform::Node* layer, float creeperX, float u, float v) {
    LionRing ring;
    ring.creeper_ = TiqImage::imageAdd("creeper_small.png");
    if (ring.creeper_) {
        ring.creeper_->applyPosition(creeperX * u, kCreeperY * v);
        ring.creeper_->applyScaleX(u);
        ring.creeper_->applyScaleY(v);
        layer->addChild(ring.creeper_, 1);
    }
    // For a creeper at 1000 the front holder stands at 945 with flames from 965 to 1030, and the
    // back one at 935 with flames from 930 to 965, so the halves meet at 965.
    ring.front_ = holder(layer, kFront, creeperX - 55, kFrontZ, u, v);
    ring.back_ = holder(layer, kBack, creeperX - 65, kBackZ, u, v);
    return ring;
}

// Adds a move without ending an earlier one, so call stop() before changing the speed.
void LionRing::drift(float pointsPerSecond) const {
    driftNode(creeper_, pointsPerSecond);
    driftNode(front_, pointsPerSecond);
    driftNode(back_, pointsPerSecond);
}

// Stops the holders' own moves only; the flames are children with their own actions and go on
// burning.
void LionRing::stop() const {
    for (platform::Node* part : {static_cast<platform::Node*>(creeper_), static_cast<platform::Node*>(front_),
                                 static_cast<platform::Node*>(back_)})
        if (part) part->stopAllActions();
}

void LionRing::place(float creeperX, float frontX, float backX) const {
    if (creeper_) creeper_->setPositionX(creeperX);
    if (front_) front_->setPositionX(frontX);
    if (back_) back_->setPositionX(backX);
}
