/*
 * Fills one scrolling world node with the hub's scenery, its animal stations and a hidden touch
 * picture for each game. `build()` lays the ground first, then the stations, then the touch areas;
 * pictures of equal z draw in the order they were added, so that order is part of the look.
 * Placing goes through `land_`, whose scale factors also turn reference units into the targets of
 * the move actions. Idle loops are started once while building and then run by themselves. The
 * lion, both frogs and the rabbit are kept in members, since no action started here moves them.
 */
#include "menus/HubWorld.h"

#include <initializer_list>
#include <iterator>
#include <utility>

#include "platform/actions/FlipX.h"
#include "platform/actions/RotateTo.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSpawn.h"

namespace {

using Step = platform::FiniteTimeAction*;

// The sequence starts again from wherever its last step left the node. The steps must therefore
// end in the state the first one expects, above all with the flip undone, or the second round
// looks different from the first.
platform::ActionInterval* forever(std::initializer_list<Step> steps) {
    return TiqRepeatForever::applyRepeatForever(TiqSequence::applyWithList(steps));
}

// Pictures shown one after another, `delay` seconds each, over and over.
platform::ActionInterval* frameCycle(float delay, std::initializer_list<const char*> files) {
    // One round lasts `delay` times the number of names. Naming a picture several times in a row
    // holds it longer, which is how the blinking eyes stay open for most of a round.
    return TiqRepeatForever::applyRepeatForever(TiqFrameAnimation::applyFrame(delay, TiqArray::ofNames(files)));
}

// Sets the mirrored state outright instead of toggling it, so a loop that runs it again each round
// cannot get out of step. `unflip()` is its counterpart.
Step flip() { return platform::FlipX::create(true); }
Step unflip() { return platform::FlipX::create(false); }
Step wait(float seconds) { return TiqDelayTime::applyDelayTime(seconds); }

// Lets the builders pass on a picture or action that could not be made without checking it first.
// Calls on the same node add up: the dog changes its frames and walks at the same time, from two
// separate calls.
void run(TiqImage* node, platform::ActionInterval* action) {
    if (node && action) node->applyAction(action);
}

// One row of the table below, with its place in reference units. The table needs a row for each
// game: a short one would still compile, its last rows filled with zeros, and `pictureFiles()`
// would then build a string from a null file name.
struct TouchArea {
    GameId game;
    const char* file;
    float x, y;
};

// The station test order: the first area that holds a tap wins.
constexpr std::array<TouchArea, kGameCount> kTouchAreas = {{
    {GameId::AnimalRace, "Home_Animal_Race-touch.png", 350, 90},
    {GameId::Basketball, "Home_Basket_Touch.png", 1450, 380},
    {GameId::FishPick, "Home_Fishing_Touch.png", 950, 200},
    {GameId::DuckShooting, "Home_Duck_touch.png", 1850, 150},
    {GameId::FrogFun, "Home_Frog-touch.png", 3600, 100},
    {GameId::LionRingJump, "Home_Lion_touch.png", 2600, 100},
    {GameId::MouseGame, "Home_mouse_touch.png", 2280, 300},
    {GameId::PenguinFootball, "Home_Football_Touch.png", 2900, 300},
    {GameId::RabbitGame, "Home_Rabbit_Topuch.png", 500, 330},
    {GameId::EggShooting, "Home_snail-touch.png", 3600, 310},
    {GameId::TeddyAttack, "Home_Snake_Touch.png", 1350, 80},
}};

// The flames' places in reference units, a closed ring that starts at the bottom, climbs the right
// side to y 330 and comes down the left. It spans x 2530 to 2625 and y 180 to 330.
constexpr std::array<platform::Vec2, 22> kRingFire = {{
    {2585, 180}, {2600, 195}, {2610, 210}, {2615, 225}, {2620, 240}, {2625, 255}, {2620, 270}, {2615, 285},
    {2610, 300}, {2600, 315}, {2585, 330}, {2565, 330}, {2550, 315}, {2545, 300}, {2540, 285}, {2535, 270},
    {2530, 255}, {2535, 240}, {2540, 225}, {2545, 210}, {2550, 195}, {2565, 180},
}};

}  // namespace

// `land_` works on the same node as `world_`. The scale factors are copied once, after `land_` has
// been made, so they would not follow a later change. `world` must not be null, because the race
// station adds its labels to it directly.
HubWorld::HubWorld(platform::Node* world) : world_(world), land_(world) {
    u_ = land_.u();
    v_ = land_.v();
    s_ = land_.s();
}

// Meant to be called once for a world: a second call would add another full set of pictures and
// loops, and point the members at the new ones.
void HubWorld::build() {
    buildGround();
    buildRaceStation();
    buildBasketballStation();
    buildCatStation();
    buildDuckStation();
    buildFrogStation();
    buildLionStation();
    buildMouseStation();
    buildPenguinStation();
    buildRabbitStation();
    buildSnailStation();
    buildSnakeStation();
    buildTouchAreas();
}

// Takes plain reference units. Targets of move actions in this class are multiplied by `u_` and
// `v_` instead, so the same spot is written 480 here and `480 * u_` there.
TiqImage* HubWorld::picture(const char* file, float x, float y, int z) const {
    return land_.picture(file, x, y, z);
}

// The scale replaces the one the picture came with, on both axes. Callers that want it to follow
// the screen multiply by `s_` themselves.
TiqImage* HubWorld::scaledPicture(const char* file, float x, float y, float scale, int z) const {
    TiqImage* image = land_.picture(file, x, y, z);
    if (image) image->applyScale(scale);
    return image;
}

// The position is in the parent's own space and marks the child's lower left corner. The child
// moves and scales with its parent, so most offsets are not multiplied by `u_` or `v_`. A negative
// z puts it behind the parent, as the shadows need. With no parent the picture is returned
// unattached and does not show.
TiqImage* HubWorld::childPicture(platform::Node* parent, const char* file, float x, float y, int z) {
    TiqImage* image = TiqImage::imageAdd(file);
    if (!image || !parent) return image;
    image->applyAnchorPoint(0, 0);
    image->applyPosition(x, y);
    parent->addChild(image, z);
    return image;
}

void HubWorld::buildGround() {
    land_.addBackdrop();
    land_.addLowCloudBand();
    land_.addSun();
    land_.addSmallClouds();
    land_.pictureFromRect("rainbow.png", 1136, 345, 400, 150, 4);
    TiqImage* left = picture("Bg1.png", 0, 0, 6);
    TiqImage* right = picture("Bg2.png", 0, 0, 6);
    // Both halves start at x 0; the right one is moved to where the left one ends. The width is in
    // picture pixels and has to be scaled by `u_`, as the position is set here without the help of
    // `land_`.
    if (left && right) right->applyPositionX(left->fetchWidth() * u_);
    for (platform::Vec2 place : {platform::Vec2(80, 280), {580, 200}, {1600, 250}, {2630, 120}, {3050, 180}})
        land_.pictureFromRect("stone1.png", 256, 78, place.x, place.y, 6);
    land_.addFlowers();
    land_.addTrees({{150, 290}, {670, 190}, {1900, 250}, {3000, 10}, {3180, 200}, {3820, 230}});
    land_.addStoneBlocks();
}

void HubWorld::buildRaceStation() {
    // The track's strips, the lowest one in front; each runner, coming after, shows over its own strip.
    picture("track.png", 0, 0, 11);
    picture("track.png", 0, 55, 10);
    picture("track.png", 0, 110, 9);
    // The z values sort the runners into the strips: the dog at 8 is behind all three, the deer at
    // 9 is over the highest strip only, the sheep at 10 over two, and the tiger at 11 over the
    // front one as well.
    TiqImage* dog = scaledPicture("dog.png", 100, 130, 0.8f * s_, 8);
    run(dog, frameCycle(0.3f, {"dog_1.png", "dog_2.png", "dog_3.png", "dog_4.png"}));
    // Only the first leg starts from x 100 and is slow, 80 units in 5 s. From then on the dog
    // covers the 460 units between 20 and 480 in each leg.
    run(dog, forever({TiqMoveTo::applyMove(5, 20 * u_, 130 * v_), flip(),
                      TiqMoveTo::applyMove(5, 480 * u_, 130 * v_), unflip()}));
    TiqImage* deer = scaledPicture("deer.png", 470, 70, 0.8f * s_, 9);
    run(deer, frameCycle(0.2f, {"deer_1.png", "deer_2.png", "deer_3.png"}));
    run(deer, forever({TiqMoveTo::applyMove(3, 20 * u_, 70 * v_), flip(),
                       TiqMoveTo::applyMove(3, 480 * u_, 70 * v_), unflip()}));
    TiqImage* sheep = scaledPicture("sheep.png", 320, 40, 0.7f * s_, 10);
    run(sheep, frameCycle(1.0f, {"sheep_1.png", "sheep_2.png", "sheep_3.png", "sheep_4.png"}));
    // The sheep sets off to the right, so its flip comes first; the other three runners start to
    // the left and flip at the far end.
    run(sheep, forever({flip(), TiqMoveTo::applyMove(10, 480 * u_, 40 * v_), unflip(),
                        TiqMoveTo::applyMove(10, 20 * u_, 40 * v_)}));
    TiqImage* tiger = scaledPicture("tiger.png", 500, 5, 0.7f * s_, 11);
    run(tiger, frameCycle(0.2f, {"tiger_1.png", "tiger_2.png", "tiger_3.png", "tiger_4.png"}));
    run(tiger, forever({TiqMoveTo::applyMove(8, 20 * u_, 5 * v_), flip(),
                        TiqMoveTo::applyMove(8, 490 * u_, 5 * v_), unflip()}));

    const std::pair<platform::Vec2, const char*> stones[] = {
        {{390, 290}, "50M"}, {{1200, 250}, "60M"}, {{2580, 290}, "70M"}, {{3800, 290}, "80M"}};
    for (const auto& [place, text] : stones) {
        TiqImage* stone = picture("Home_meter_stone.png", place.x, place.y, 8);
        platform::Label* label = platform::Label::create(text, "Arial Black.ttf", 15);
        if (!stone || !label) continue;
        // The box is in the space of the stone's parent, so the label goes into the world beside
        // the stone, not into the stone. It shares z 8 and is added later, which puts the text on
        // top.
        platform::Rect box = stone->boundingBox();
        label->setPosition(box.midX(), box.midY());
        world_->addChild(label, 8);
    }
}

void HubWorld::buildBasketballStation() {
    picture("ground.png", 1300, 180);
    picture("pipe.png", 1420, 270);
    picture("home_Ball-Net.-Down.png", 1350, 400);
    // Added between the two net pictures, which share one position, so that the ball is drawn in
    // front of one and behind the other.
    TiqImage* ball = scaledPicture("home_basketball.png", 1300, 250, 0.9f * s_);
    picture("home_Ball-Net.-up.png", 1350, 400);
    if (!ball) return;
    // Makes the ball turn about its middle; the positions in its loop are then those of its
    // centre.
    ball->applyAnchorPoint(0.5f, 0.5f);
    // Turns and moves at once over the same time. The angle is the one to arrive at, not an amount
    // to add, and `nullptr` ends the argument list.
    auto leg = [this](float seconds, float degrees, float x, float y) {
        return TiqSpawn::applySpawn(platform::RotateTo::create(seconds, degrees),
                                    TiqMoveTo::applyMove(seconds, x * u_, y * v_), nullptr);
    };
    // A round takes 3.5 s: up to (1320, 600), across to (1420, 500), straight down to y 250 and
    // back along the ground to (1300, 250), where it began.
    run(ball, forever({leg(1, 90, 1320, 600), leg(0.5f, 250, 1420, 500), leg(1, 0, 1420, 250),
                       leg(1, -180, 1300, 250)}));
}

void HubWorld::buildCatStation() {
    TiqImage* cat = picture("home_cat-demo.png", 840, 110);
    TiqImage* eyes = childPicture(cat, "c_eyeani_3.png", 23, 150, 1);
    // The two pictures at the end and the two at the start are the same, so they join across the
    // repeat: 0.8 s of each 1.6 s round shows `c_eyeani_1.png`.
    run(eyes, frameCycle(0.2f, {"c_eyeani_1.png", "c_eyeani_1.png", "c_eyeani_2.png", "c_eyeani_3.png",
                                "c_eyeani_4.png", "c_eyeani_5.png", "c_eyeani_1.png", "c_eyeani_1.png"}));
    picture("stick1.png", 880, 150);
    TiqImage* rope = picture("rope.png", 1072, 322);
    if (rope) {
        // Pins the upper right corner, so that the change of height below makes the rope grow
        // downwards from a fixed top.
        rope->applyAnchorPoint(1, 1);
        rope->applyScaleY(0.42f * v_);
        run(rope,
            forever({TiqScaleTo::applyScale(1, u_, 0.52f * v_), TiqScaleTo::applyScale(1, u_, 0.42f * v_)}));
    }
    for (const char* file : {"round.png", "round_up.png"}) {
        TiqImage* bob = picture(file, 1035, 50);
        // Sinks for 1 s and rises for 1 s, in time with the rope's stretching and shrinking.
        // Change one duration and the other must follow, or the bob parts from the rope.
        run(bob, forever({TiqMoveTo::applyMove(1, 1035 * u_, 15 * v_),
                          TiqMoveTo::applyMove(1, 1035 * u_, 50 * v_)}));
    }
    // Where the flips stand depends on which way a fish's picture faces: this one and `fish15` are
    // mirrored while swimming right, `fish7` while swimming left.
    TiqImage* fish1 = scaledPicture("fish1_1.png", 760, 90, 0.6f * s_);
    run(fish1, forever({flip(), TiqMoveTo::applyMove(4.5f, 1000 * u_, 90 * v_), unflip(),
                        TiqMoveTo::applyMove(4.5f, 760 * u_, 90 * v_)}));
    TiqImage* fish7 = scaledPicture("fish7_2.png", 950, 50, 0.6f * s_);
    run(fish7, forever({TiqMoveTo::applyMove(6, 1020 * u_, 50 * v_), flip(),
                        TiqMoveTo::applyMove(6, 780 * u_, 50 * v_), unflip()}));
    TiqImage* fish15 = scaledPicture("fish15_3.png", 930, 10, 0.6f * s_);
    run(fish15, forever({TiqMoveTo::applyMove(5, 830 * u_, 10 * v_), flip(),
                         TiqMoveTo::applyMove(5, 1000 * u_, 10 * v_), unflip()}));
}

void HubWorld::buildDuckStation() {
    // Each standing duck walks to its turning point, turns round, walks back and turns again; its
    // leg and eye turn with it.
    struct StandingDuck {
        // `x` is both the start and the near end of the walk, `turnX` the far end. `legDelay` is
        // the time for each leg picture, so the first duck steps more slowly.
        float x, turnX, legDelay;
    };
    for (const StandingDuck& duck : {StandingDuck{1700, 1550, 0.5f}, StandingDuck{1850, 1700, 0.3f}}) {
        TiqImage* body = scaledPicture("yellow_duck.png", duck.x, 220, 0.45f * s_);
        TiqImage* leg = childPicture(body, "leg1.png", 20, 0);
        TiqImage* shadow = childPicture(body, "d_shadow.png", 20, -20, -1);
        if (shadow) shadow->applyScale(1.4f * s_);
        TiqImage* eye = childPicture(body, "y_open_eye.png", 0, 0);
        run(body, forever({TiqMoveTo::applyMove(3, duck.turnX * u_, 220 * v_), flip(),
                           TiqMoveTo::applyMove(3, duck.x * u_, 220 * v_), unflip()}));
        run(leg, frameCycle(duck.legDelay, {"leg1.png", "leg2.png", "leg3.png"}));
        // Open for 0.9 s, closed for 0.3 s.
        run(eye, frameCycle(0.3f, {"y_open_eye.png", "y_open_eye.png", "y_open_eye.png", "y_close_eye.png"}));
        // Mirroring the body does not mirror its children, so they get a loop of their own. The 3
        // s waits must equal the body's 3 s walks to make all of them turn together.
        for (TiqImage* part : {leg, eye}) run(part, forever({wait(3), flip(), wait(3), unflip()}));
    }

    // The yellow swimmer turns first and swims out; the white and black ones swim out first and turn
    // at the far end. Eyes turn with their duck, shadows the other way.
    struct SwimmingDuck {
        const char *body, *openEye, *closedEye;
        // `period` is the time for one way, so the yellow duck's round takes 10 s. `backX` may
        // differ from the starting `x`: the black duck starts at 1770 but returns to 1880 from
        // then on.
        float x, y, period, farX, backX;
        bool turnsFirst;
    };
    const SwimmingDuck swimmers[] = {
        {"s_yellow_duck.png", "sy_open-eye.png", "sy_close-eye.png", 1700, 10, 5, 1950, 1700, true},
        {"s_white_duck.png", "sw_open-eye.png", "sw_close-eye.png", 1930, 30, 6, 1700, 1930, false},
        {"s_black_duck.png", "sb_open-eye.png", "sb_close-eye.png", 1770, 50, 7, 1700, 1880, false},
    };
    for (const SwimmingDuck& duck : swimmers) {
        TiqImage* body = scaledPicture(duck.body, duck.x, duck.y, 0.45f * s_);
        TiqImage* eye = childPicture(body, duck.openEye, 0, 0);
        TiqImage* shadow = childPicture(body, "d_shadow.png", 5, 30, -1);
        if (shadow) shadow->applyScale(1.25f);
        run(eye, frameCycle(0.3f, {duck.openEye, duck.openEye, duck.openEye, duck.closedEye}));
        const float p = duck.period;
        // Both branches use the same four steps in a different order. The eye and shadow loops
        // wait exactly `p` where the body swims, which keeps their turns at the body's turning
        // points.
        if (duck.turnsFirst) {
            run(body, forever({flip(), TiqMoveTo::applyMove(p, duck.farX * u_, duck.y * v_), unflip(),
                               TiqMoveTo::applyMove(p, duck.backX * u_, duck.y * v_)}));
            run(eye, forever({flip(), wait(p), unflip(), wait(p)}));
            run(shadow, forever({unflip(), wait(p), flip(), wait(p)}));
        } else {
            run(body, forever({TiqMoveTo::applyMove(p, duck.farX * u_, duck.y * v_), flip(),
                               TiqMoveTo::applyMove(p, duck.backX * u_, duck.y * v_), unflip()}));
            run(eye, forever({wait(p), flip(), wait(p), unflip()}));
            run(shadow, forever({wait(p), unflip(), wait(p), flip()}));
        }
    }
    picture("gun.png", 1850, -10);
}

void HubWorld::buildFrogStation() {
    for (float x : {3250.0f, 3480.0f, 3730.0f}) picture("frog_stand.png", x, 30);
    frogResting_ = picture("frog1.png", 3290, 50);
    childPicture(frogResting_, "f_shadow.png", 0, -5, -1);
    // Both poses exist from the start and the leaping one is hidden, so a leap can be shown by
    // swapping visibility without loading a picture.
    frogLeaping_ = picture("frog2.png", 3390, 120);
    if (frogLeaping_) frogLeaping_->applyHidden(true);
}

void HubWorld::buildLionStation() {
    picture("l_stand.png", 2530, 20);
    // The shadow is added before the lion to lie under it, and the flames after both, so they draw
    // over the lion. Lion and shadow are separate pictures in the world, so whatever moves one has
    // to move the other too.
    lionShadow_ = scaledPicture("l_shadow.png", 2200, 0, 0.8f * s_);
    lion_ = scaledPicture("Home_lion_1.png", 2200, 20, 0.8f * s_);
    for (platform::Vec2 place : kRingFire) {
        TiqImage* fire = picture("fire1.png", place.x, place.y);
        if (!fire) continue;
        // Width and height get different factors, which makes each flame narrower in proportion
        // than its picture.
        fire->applyScaleX(0.15f * u_);
        fire->applyScaleY(0.25f * v_);
        run(fire, frameCycle(0.2f, {"fire1.png", "fire2.png", "fire3.png"}));
    }
}

void HubWorld::buildMouseStation() {
    TiqImage* mouse = picture("mouse.png", 2340, 230);
    TiqImage* eye = childPicture(mouse, "m_eye_close.png", 0, 0, 1);
    // Keeps the closed eye unseen until its first fade-in. One blink takes 0.6 s and is followed
    // by 2 s of rest, a round of 2.6 s.
    if (eye) eye->applyAlpha(0);
    run(eye, forever({TiqFadeIn::applyFadeIn(0.2f), wait(0.2f), TiqFadeOut::applyFadeOut(0.2f), wait(2)}));
    TiqImage* shadow = childPicture(mouse, "m_shadow.png", 0, -15, -1);
    if (shadow) shadow->applyScale(0.9f * s_);

    TiqImage* tube = picture("m_tube.png", 2100, 225);
    childPicture(tube, "m_water.png", 0, 0, 1);
    childPicture(tube, "m_arrow.png", 40, 20, 1);
    TiqImage* water = childPicture(tube, "water1.png", 15, 15, 1);
    if (water) water->applyScale(0.22f * s_);
    run(water, frameCycle(0.2f, {"water1.png", "water2.png", "water3.png", "water4.png", "water5.png",
                                 "water6.png", "water7.png", "water8.png"}));
}

void HubWorld::buildPenguinStation() {
    picture("Home_foot-ball-net.png", 2730, 260);
    TiqImage* penguin = scaledPicture("penguin.png", 2740, 235, 0.95f * s_);
    childPicture(penguin, "p_shadow.png", 10 * u_, 0, -1);
    TiqImage* eye = childPicture(penguin, "p_eye1.png", 0, 0, 1);
    run(eye, frameCycle(0.3f, {"p_eye1.png", "p_eye1.png", "p_eye2.png", "p_eye3.png", "p_eye4.png",
                               "p_eye1.png", "p_eye1.png"}));
    // Slides to and fro without any flip, so the penguin faces the same way in both directions.
    run(penguin, forever({TiqMoveTo::applyMove(4, 2900 * u_, 235 * v_),
                          TiqMoveTo::applyMove(4, 2740 * u_, 235 * v_)}));

    TiqImage* shadow = picture("fb_shadow.png", 2880, 170);
    // Four moves of 1.5 s, matching the ball's four rolls, with each x 30 units left of the
    // ball's: 2970 under 3000, 2870 under 2900. After the first move the height stays at 210 while
    // the ball rises and falls.
    run(shadow, forever({TiqMoveTo::applyMove(1.5f, 2970 * u_, 210 * v_),
                         TiqMoveTo::applyMove(1.5f, 2870 * u_, 210 * v_),
                         TiqMoveTo::applyMove(1.5f, 2770 * u_, 210 * v_),
                         TiqMoveTo::applyMove(1.5f, 2870 * u_, 210 * v_)}));
    TiqImage* ball = scaledPicture("Home_football.png", 2900, 235, s_);
    if (!ball) return;
    ball->applyAnchorPoint(0.5f, 0.5f);
    auto roll = [this](float degrees, float x, float y) {
        return TiqSpawn::applySpawn(platform::RotateTo::create(1.5f, degrees),
                                    TiqMoveTo::applyMove(1.5f, x * u_, y * v_), nullptr);
    };
    // The angle goes up to 180 and back on the right side, then down to -180 and back on the left,
    // so the spin reverses with the direction of travel. A round takes 6 s.
    run(ball, forever({roll(180, 3000, 310), roll(0, 2900, 260), roll(-180, 2800, 310), roll(0, 2900, 260)}));
}

void HubWorld::buildRabbitStation() {
    // Added before the carrots and the basket, so those draw in front of it. The eye is a child
    // and goes along when the rabbit is moved.
    rabbit_ = picture("rabbit.png", 480, 280);
    TiqImage* eye = childPicture(rabbit_, "r_eyeani_1.png", 35, 92, 1);
    run(eye, frameCycle(0.3f, {"r_eyeani_1.png", "r_eyeani_1.png", "r_eyeani_2.png", "r_eyeani_3.png",
                               "r_eyeani_4.png", "r_eyeani_1.png"}));
    picture("Home_Carrots.png", 413, 220);
    picture("Home_basket-Carrots_up.png", 420, 220);
}

void HubWorld::buildSnailStation() {
    picture("stand_down.png", 3420, 220);
    TiqImage* bomb = scaledPicture("bomb_1.png", 3500, 320, 0.9f * s_);
    // The flight is relative, so the near-instant `applyMove` to a fixed place has to bring the
    // bomb back; without it each round would start 700 units further right. A round lasts 2 + 0.01
    // + 2 = 4.01 s.
    run(bomb, forever({TiqMoveBy::applyMove(2, 700 * u_, 400 * v_),
                       TiqMoveTo::applyMove(0.01f, 3500 * u_, 315 * v_), wait(2)}));
    for (const char* file : {"gun_down.png", "gun_up.png"}) {
        TiqImage* gun = picture(file, 3450, 260);
        // The recoil takes 0.2 + 0.2 s, and the odd wait of 3.61 s fills the round up to 4.01 s,
        // the bomb's own length. That keeps each shot together with a flight; a change to either
        // loop must keep the sums equal.
        run(gun, forever({TiqScaleTo::applyScale(0.2f, 0.9f * s_), TiqScaleTo::applyScale(0.2f, s_),
                          wait(3.61f)}));
    }
    TiqImage* snail2 = picture("snail2.png", 3520, 220);
    run(snail2, forever({TiqMoveTo::applyMove(11, 3450 * u_, 220 * v_), flip(),
                         TiqMoveTo::applyMove(11, 3520 * u_, 220 * v_), unflip()}));
    TiqImage* snail1 = picture("snail1.png", 3650, 190);
    run(snail1, forever({TiqMoveTo::applyMove(11, 3550 * u_, 190 * v_), flip(),
                         TiqMoveTo::applyMove(11, 3650 * u_, 190 * v_), unflip()}));
}

void HubWorld::buildSnakeStation() {
    picture("background_down.png", 1200, 0);
    picture("holes.png", 1200, 0);
    // Stands between the holes and `background_up.png`, which is added next and covers the part of
    // the snake that is still down.
    TiqImage* snake = picture("snake.png", 1350, -100);
    picture("background_up.png", 1200, 0);
    childPicture(snake, "sn_eye.png", 18, 83, 1);
    childPicture(snake, "sn_eye.png", 45, 83, 1);
    TiqImage* eyes = childPicture(snake, "sn_eye1.png", 0, 0, 1);
    run(eyes, frameCycle(0.3f, {"sn_eye1.png", "sn_eye1.png", "sn_eye2.png", "sn_eye3.png", "sn_eye1.png",
                                "sn_eye1.png"}));
    auto to = [this](float seconds, float x, float y) {
        return TiqMoveTo::applyMove(seconds, x * u_, y * v_);
    };
    // Up and down out of the middle hole, then the right one, then the left one.
    run(snake, forever({to(2, 1350, 20), to(2, 1350, -105), wait(1), to(0.01f, 1460, -55), to(2, 1460, 60),
                        to(2, 1460, -55), wait(1), to(0.001f, 1250, -55), to(2, 1240, 60), to(2, 1240, -55),
                        wait(1), to(0.01f, 1350, -105)}));
}

// Needs no hub to have been built. The station names are kept by hand: a picture or frame added to
// a builder must be added here too, or it will not be among those decoded ahead.
std::vector<std::string> HubWorld::pictureFiles() {
    std::vector<std::string> files = Landscape::pictureFiles();
    // Station by station, each with the frames of its idle loops.
    const char* const stations[] = {
        "rainbow.png", "stone1.png", "track.png", "dog.png", "dog_1.png", "dog_2.png", "dog_3.png", "dog_4.png",
        "deer.png", "deer_1.png", "deer_2.png", "deer_3.png", "sheep.png", "sheep_1.png", "sheep_2.png",
        "sheep_3.png", "sheep_4.png", "tiger.png", "tiger_1.png", "tiger_2.png", "tiger_3.png", "tiger_4.png",
        "Home_meter_stone.png", "ground.png", "pipe.png", "home_Ball-Net.-Down.png", "home_basketball.png",
        "home_Ball-Net.-up.png", "home_cat-demo.png", "c_eyeani_3.png", "c_eyeani_1.png", "c_eyeani_2.png",
        "c_eyeani_4.png", "c_eyeani_5.png", "stick1.png", "rope.png", "round.png", "round_up.png", "fish1_1.png",
        "fish7_2.png", "fish15_3.png", "yellow_duck.png", "leg1.png", "d_shadow.png", "y_open_eye.png", "leg2.png",
        "leg3.png", "y_close_eye.png", "s_yellow_duck.png", "sy_open-eye.png", "sy_close-eye.png",
        "s_white_duck.png", "sw_open-eye.png", "sw_close-eye.png", "s_black_duck.png", "sb_open-eye.png",
        "sb_close-eye.png", "gun.png", "frog_stand.png", "frog1.png", "f_shadow.png", "frog2.png", "l_stand.png",
        "l_shadow.png", "Home_lion_1.png", "fire1.png", "fire2.png", "fire3.png", "mouse.png", "m_eye_close.png",
        "m_shadow.png", "m_tube.png", "m_water.png", "m_arrow.png", "water1.png", "water2.png", "water3.png",
        "water4.png", "water5.png", "water6.png", "water7.png", "water8.png", "Home_foot-ball-net.png",
        "penguin.png", "p_shadow.png", "p_eye1.png", "p_eye2.png", "p_eye3.png", "p_eye4.png", "fb_shadow.png",
        "Home_football.png", "rabbit.png", "r_eyeani_1.png", "r_eyeani_2.png", "r_eyeani_3.png", "r_eyeani_4.png",
        "Home_Carrots.png", "Home_basket-Carrots_up.png", "stand_down.png", "bomb_1.png", "gun_down.png",
        "gun_up.png", "snail2.png", "snail1.png", "background_down.png", "holes.png", "snake.png",
        "background_up.png", "sn_eye.png", "sn_eye1.png", "sn_eye2.png", "sn_eye3.png",
    };
    files.insert(files.end(), std::begin(stations), std::end(stations));
    // Taken from the table itself, so a new touch area needs no second entry in the list above.
    for (const TouchArea& area : kTouchAreas) files.emplace_back(area.file);
    return files;
}

// A game without a row gives an empty name, not null.
const char* HubWorld::touchAreaFile(GameId game) {
    for (const TouchArea& area : kTouchAreas)
        if (area.game == game) return area.file;
    return "";
}

// The areas are children of the world like the scenery, so they scroll with it and stay over their
// stations. They are there for their place and size; z 50 is above all the z values given in the
// other builders.
void HubWorld::buildTouchAreas() {
    for (const TouchArea& area : kTouchAreas) {
        TiqImage* sprite = picture(area.file, area.x, area.y, 50);
        // A picture that fails to load leaves its game's slot untouched, so readers of
        // `touchAreas_` must expect a null there.
        if (!sprite) continue;
        sprite->applyColor(255, 0, 0);
        sprite->applyHidden(true);
        // The slot is the game's enum value, not the row's place in the table, so rows can be
        // reordered without changing which slot a game uses.
        touchAreas_[static_cast<std::size_t>(area.game)] = sprite;
    }
}
