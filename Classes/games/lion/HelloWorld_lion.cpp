/*
 * Builds a long course and plays it from a per-frame Update, with slower timers for the background
 * and the double ring. Touches and the jump button just set running_, backing_ and jumpState_; the
 * next Update turns these into actions on the lion, then moves passed clouds, rings and pots ahead
 * and tests for fire. Play ends through burn() or checkCompletion(), which both call endPlay() and
 * set a flag that stops the playing part of Update. Create_LevelComplete then reads completed_ to
 * choose the board.
 */
#include "games/lion/HelloWorld_lion.h"

#include <algorithm>
#include <climits>
#include <string>

#include "games/lion/LionFireTest.h"
#include "games/lion/LionFlame.h"
#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "menus/SettingButtons.h"
#include "platform/actions/Follow.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/RotateTo.h"
#include "platform/actions/ScaleTo.h"
#include "platform/base/Random.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqString.h"
#include "toolkit/TiqTimer.h"

namespace {

// Distances here are reference units, scaled by refU() or refV() where they are used, except
// kBackStep and kParkedPoints, which are already points.
constexpr float kLionStartX = 200;
constexpr float kLionY = 280;
constexpr float kViewAhead = 312;
constexpr float kBehind = 300;          // an object this far behind the lion comes round again
constexpr float kBackgroundBehind = 1250;
constexpr float kBackMargin = 220;      // the back button stops this far right of the course's start
constexpr float kBackStep = 3;          // points per frame
constexpr float kFinishPast = 200;      // right of the 100 m label
constexpr float kGroundBelow = 300;
constexpr float kParkedPoints = 10000;
constexpr int kButtonZ = 5;

// Every translation must keep its single %d, since the level number is put in there.
const char* levelFormat(int language) {
    return CaptionLanguage::pick({.zh = "級別: %d",
                                  .fr = "Niveau: %d",
                                  .es = "Nivel: %d",
                                  .ru = "Уровень: %d",
                                  .ja = "レベル: %d",
                                  .ar = "مستوى: %d",
                                  .en = "Level : %d"},
                                 language);
}

// Builds a fresh endless action on each call, so it runs until the node's actions are stopped;
// standStill() does that for the lion.
platform::ActionInterval* runFrames() {
    TiqArray* names = TiqArray::create();
    for (int i = 1; i <= 5; ++i) names->setObject(TiqString::stringWithFormat("Lion_%d.png", i));
    return TiqRepeatForever::applyRepeatForever(TiqFrameAnimation::applyFrame(0.1f, names));
}

// A picture that failed to load is null here and simply takes no touch.
bool holds(const platform::Node* node, platform::Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

}  // namespace

// [SECTION] Creation

bool HelloWorld_lion::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // The level and the language must be set before Create_Playarea: the drift actions and pots
    // are built from level_, and the level plate's caption from language_.
    setGameLevel(LION_LEVEL_NO);
    language_ = CaptionLanguage::currentKey();
    TiqSound::playEffect("you need to pass the lion through the ring.ogg");
    Create_Playarea();
    addSettingsOverlay();
    if (platform::ParticleSystem* end = addParked("ANimalParticle_LevelFinish1.plist", 80)) end->setPosition(0, 0);
    addCornerShortcuts(GameRegistry::nextInChain(GameId::LionRingJump), 1.5f);
    return true;
}

void HelloWorld_lion::setGameLevel(int number) {
    level_ = LionLevel::forLevel(number);
    lionStep_ = level_.lionStep * refU();
    scenerySpeed_ = level_.scenerySpeed * refU();
}

// Draws anew on each call. Callers that need the same offset twice must keep the result, as
// potOffsets_ does.
float HelloWorld_lion::GetCupSpeed() const { return level_.potSpeed.draw() * refU(); }

float HelloWorld_lion::GetCupVariance() const { return level_.potOffset.draw() * refU(); }

void HelloWorld_lion::Create_Playarea() {
    addScenery();
    addMarkers();
    addRings();
    addPots();
    addLion();
    addButtons();
    addLevelPlate();
    addParticles();
    // The focus and the nodes exist before the timers start. Update runs each frame, the
    // background check every 1.5 seconds, and CallTwoRingAction each frame until it unschedules
    // itself.
    focus_ = platform::Node::create();
    TiqTimer::TiqSchedule(this, &HelloWorld_lion::Update);
    TiqTimer::TiqSchedule(this, &HelloWorld_lion::UpdateObjectPosition, 1.5f);
    TiqTimer::TiqSchedule(this, &HelloWorld_lion::CallTwoRingAction);
}

TiqImage* HelloWorld_lion::addScaledPicture(const char* file, float x, float y, int z, float scaleX, float scaleY) {
    TiqImage* picture = addPicture(file, x, y, z);
    if (!picture) return nullptr;
    picture->applyScaleX(scaleX);
    picture->applyScaleY(scaleY);
    return picture;
}

// One second's move repeated without end, so scenerySpeed_ is in points per second and its sign
// gives the direction.
void HelloWorld_lion::driftAtScenerySpeed(platform::Node* node) const {
    if (node) node->runAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(1, scenerySpeed_, 0)));
}

void HelloWorld_lion::addScenery() {
    for (int i = 0; i < 5; ++i) {
        // Centres lie at 1000, 3000, 5000, 7000 and 9000, with the second and fourth mirrored. The
        // two that go round are one plain and one mirrored, so they keep alternating as they
        // leapfrog.
        const float x = 1000 + 2000 * static_cast<float>(i);
        backgrounds_[static_cast<std::size_t>(i)] = addLayoutPicture("LionGameBackground.png", x, 384, 0);
        if (i % 2 == 1 && backgrounds_[static_cast<std::size_t>(i)]) backgrounds_[static_cast<std::size_t>(i)]->applyFlipX(true);
        skies_[static_cast<std::size_t>(i)] = addLayoutPicture("skylion.png", x, 558, -1);
    }
    // The first two creepers go round with the first two backgrounds; the others stay.
    const float creeperX[] = {1000, 3000, 1000, 1000};
    for (std::size_t i = 0; i < creepers_.size(); ++i) {
        creepers_[i] = addLayoutPicture("Creeper.png", creeperX[i], 608, 1);
        driftAtScenerySpeed(creepers_[i]);
    }
    // Clouds start 700 units apart, each with its own random height and leftward speed. They keep
    // drifting while the lion stands still.
    for (int k = 0; k < 5; ++k) {
        TiqImage* cloud = addLayoutPicture(numbered("clouds%d.png", k + 1), 700 + 700 * static_cast<float>(k),
                                           650 + 118 * randomUnit(), 0);
        if (cloud)
            cloud->applyAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(1, -(20 + 40 * randomUnit()), 0)));
        clouds_[static_cast<std::size_t>(k)] = cloud;
    }
    // The same factor on both axes keeps the sun's proportions on screens of another shape.
    sun_ = addScaledPicture("sunlion.png", 5000, 650, 0, refS(), refS());
    if (sun_) sun_->applyAction(TiqRepeatForever::applyRepeatForever(TiqRotateBy::applyRotate(0.2f, 20)));
}

void HelloWorld_lion::addMarkers() {
    for (int k = 0; k < kMarkerCount; ++k) {
        // The first marker's x is scaled but the 800 between markers is in points. With refU() at
        // 1, the 10m marker stands at 700 and the 100m one at 700 + 9 * 800 = 7900. As x is
        // already in points, the stone is created at 0 and then moved.
        const float x = ux(700) + 800 * static_cast<float>(k);
        TiqImage* stone = addLayoutPicture("meter_stone.png", 0, 302, 1);
        if (stone) stone->applyPositionX(x);
        markers_[static_cast<std::size_t>(k)] = stone;
        platform::Label* label = platform::Label::create(std::to_string(10 * (k + 1)) + "m", "impact", 22);
        if (!label) continue;
        label->setColor(platform::Color3B{255, 0, 0});
        label->setPosition(x, 302 * refV());
        addChild(label, 2);
        markerLabels_[static_cast<std::size_t>(k)] = label;
    }
}

void HelloWorld_lion::addRings() {
    // Builds one ring more than burns. The extra one gets no drift and waits out of view, because
    // placeDoubleRing() sets its position from the chosen ring.
    for (int i = 0; i <= kRingCount; ++i) {
        LionRing& ring = rings_[static_cast<std::size_t>(i)];
        ring = LionRing::build(this, 650 + 800 * static_cast<float>(i), refU(), refV());
        if (i < kRingCount) {
            ring.drift(scenerySpeed_);
        } else {
            ring.place(kParkedPoints, kParkedPoints, kParkedPoints);
        }
    }
    for (int i = 0; i < kRingCount; ++i) {
        // A hit box is a fully transparent picture whose bounding box testFire() compares with the
        // lion. It is created at the origin, so placeHitBoxes() must run before the first test.
        TiqImage* box = addScaledPicture("fire1_01.png", 0, 0, 30, 0.45f * refU(), 0.45f * refV());
        if (box) box->applyAlpha(0);
        hitBoxes_[static_cast<std::size_t>(i)] = box;
    }
    placeHitBoxes();
}

void HelloWorld_lion::addPots() {
    for (std::size_t i = 0; i < pots_.size(); ++i) {
        // The offset pulls the pot left of its regular place: with refU() at 1 and an offset of
        // 40, the first pot starts at 650 - 40 = 610.
        potOffsets_[i] = GetCupVariance();
        const float x = ux(650 + 800 * static_cast<float>(i)) - potOffsets_[i];
        pots_[i] = LionFirePot::build(this, x, refU(), refV());
        pots_[i].slide(x, GetCupSpeed());
    }
}

void HelloWorld_lion::addLion() {
    // Lion_2.png is also the picture standStill() returns to. The shadow lies 60 units lower and
    // one z level beneath.
    lion_ = addScaledPicture("Lion_2.png", kLionStartX, kLionY, 5, 0.8f * refU(), 0.8f * refV());
    shadow_ = addScaledPicture("Lion_sedow.png", kLionStartX, kLionY - 60, 4, 0.8f * refU(), 0.8f * refV());
}

void HelloWorld_lion::addButtons() {
    // The two arrows are plain pictures, because they act for as long as they are held and
    // touchesBegan() and touchesEnded() handle them. Jump is a real button that calls JumpAction.
    forward_ = addLayoutPicture("step_forward.png", 200, 130, kButtonZ);
    back_ = addLayoutPicture("step_back.png", 70, 130, kButtonZ);
    TiqButtonImage* item = TiqButtonImage::imageAdd("jump.png", "jump.png", this, &HelloWorld_lion::JumpAction);
    if (!item) return;
    item->applyScaleX(refU());
    item->applyScaleY(refV());
    jump_ = TiqButton::btnAdd(item, this, ux(900), 130 * refV());
    // btnAdd is given no z, so the order is set afterwards.
    if (jump_) reorderChild(jump_, kButtonZ);
}

void HelloWorld_lion::addLevelPlate() {
    levelPlate_ = addScaledPicture("level_back.png", kLionStartX + kViewAhead, kLionY + 270, 5, refS(), refS());
    levelLabel_ = platform::Label::create(numbered(levelFormat(language_), LION_LEVEL_NO), "ARIAL", 25);
    if (!levelLabel_) return;
    // Same point as the plate, one z level higher, so the text stays in front.
    levelLabel_->setPosition(refPoint(kLionStartX + kViewAhead, kLionY + 270));
    levelLabel_->setScale(refS());
    addChild(levelLabel_, 6);
}

// Loads the effect ahead of time, stopped and far out of view. To show it, set its position and
// then call resetSystem(), as burn() and Create_LevelComplete do.
platform::ParticleSystem* HelloWorld_lion::addParked(const char* file, int z) {
    platform::ParticleSystem* particles = platform::ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setScaleX(refU());
    particles->setScaleY(refV());
    particles->setPosition(kParkedPoints, kParkedPoints);
    particles->stopSystem();
    addChild(particles, z);
    return particles;
}

void HelloWorld_lion::addParticles() {
    burn_ = addParked("LionBurnParticle.plist", 5);
    finish_[0] = addParked("LionGameCompletePartL.plist", 50);
    finish_[1] = addParked("LionGameCompleteParticle.plist", 50);
}

// [SECTION] Every frame

float HelloWorld_lion::lionX() const { return lion_ ? lion_->positionX() : 0; }

void HelloWorld_lion::Update(float) {
    // testFire() comes last in this block and checkCompletion() after it, so a lion that burns in
    // the same frame as it would finish has failed. The fire test uses the hit boxes as the
    // previous Update, or addRings(), left them.
    if (isPlaying()) {
        followTheLion();
        carryTheInterface();
        moveTheLion();
        // A jump asked for while the back button is held stays pending and starts once it is
        // released.
        if (jumpState_ == kJumpAsked && !backing_) startJump();
        // The jump state is checked because standStill() stops all the lion's actions and would
        // cut a leap short.
        if (jumpState_ == kOnGround && !backing_ && !running_) standStill();
        recycleClouds();
        recycleRingsAndPots();
        testFire();
    }
    checkCompletion();
    placeDoubleRing();
    placeHitBoxes();
}

// One follow for the whole play: it lasts as long as the focus is held, and moving the focus moves
// the view.
void HelloWorld_lion::followTheLion() {
    if (!focus_) return;
    focus_->setPosition(lionX() + ux(kViewAhead), 384 * refV());
    // The follow starts only while the layer has no action of its own, so another action run on
    // the layer would hold it off. endPlay() stops the children's actions and leaves this one.
    if (numberOfRunningActions() == 0) runAction(platform::Follow::create(focus_.get()));
}

void HelloWorld_lion::carryTheInterface() {
    // The offsets are the layout positions less the lion's start at 200: the jump button was laid
    // out at 900, hence 700, and the back button at 70, hence -130.
    const float x = lionX();
    if (forward_) forward_->applyPositionX(x);
    if (back_) back_->applyPositionX(x - ux(130));
    if (jump_) jump_->setPositionX(x + ux(700));
    if (shadow_) shadow_->applyPositionX(x);
    if (levelPlate_) levelPlate_->applyPositionX(x + ux(kViewAhead));
    if (levelLabel_) levelLabel_->setPositionX(x + ux(kViewAhead));
    if (SettingButtons* overlay = settingsOverlay()) overlay->setPositionX(x - ux(250));
}

// Takes the leftmost edge of the backgrounds present, so the limit moves right once the first ones
// have gone round. With that edge at 0 and refU() at 1, the lion stops at 220.
float HelloWorld_lion::backLimit() const {
    float start = backgrounds_[0] ? backgrounds_[0]->boundingBox().minX() : 0;
    for (TiqImage* background : backgrounds_)
        if (background) start = std::min(start, background->boundingBox().minX());
    return start + ux(kBackMargin);
}

void HelloWorld_lion::moveTheLion() {
    if (!lion_) return;
    // A new 0.2 second move is added each frame, so several overlap: at 60 frames a second about
    // 12 are under way, each covering a twelfth of lionStep_ per frame, which adds up to lionStep_
    // per frame. Forward wins if both buttons are held.
    if (running_) {
        lion_->applyAction(TiqMoveBy::applyMove(0.2f, lionStep_, 0));
        return;
    }
    if (!backing_) return;
    const float limit = backLimit();
    if (lionX() > limit) {
        lion_->applyAction(TiqMoveBy::applyMove(0.2f, -kBackStep, 0));
        // A count of 1 means the move just added is the lion's sole action, so the run animation
        // is not playing yet. On later frames the count is higher and no second animation is
        // started.
        if (lion_->numberOfRunningActions() == 1) startRunFrames();
        return;
    }
    // The moves still under way would carry the lion past the limit: they end here.
    lion_->stopAllActions();
    lion_->applyPositionX(limit);
}

void HelloWorld_lion::startRunFrames() {
    if (lion_) lion_->applyAction(runFrames());
}

// The leap, the four tilts (0.2 + 0.2 + 0.2 + 0.1) and the Reset_Jump timer all last 0.7 seconds;
// change them together. The leap carries the lion 300 units on and 170 up, on top of any running
// moves.
void HelloWorld_lion::startJump() {
    if (!lion_) return;
    lion_->applyAction(platform::JumpBy::create(0.7f, {ux(300), 0}, 170 * refV(), 1));
    if (shadow_) shadow_->applyAction(platform::ScaleTo::create(0.25f, 0.2f * refU(), 0.2f * refV()));
    TiqTimer::TiqScheduleOnce(this, &HelloWorld_lion::Reset_Jump, 0.7f);
    jumpState_ = kInTheAir;
    lion_->imageChange("Lion_5.png");
    lion_->applyAction(TiqSequence::applySequence(platform::RotateTo::create(0.2f, -10),
                                                  platform::RotateTo::create(0.2f, 0),
                                                  platform::RotateTo::create(0.2f, 10),
                                                  platform::RotateTo::create(0.1f, 0), nullptr));
    TiqSound::playEffect("lion jump.ogg");
    PlayAppriciationSound();
}

void HelloWorld_lion::standStill() {
    if (!lion_) return;
    lion_->stopAllActions();
    lion_->imageChange("Lion_2.png");
}

// A cloud more than 300 units behind the lion reappears 3000 ahead of it. Its drift is a relative
// move, so it goes on from the new place.
void HelloWorld_lion::recycleClouds() {
    const float x = lionX();
    for (TiqImage* cloud : clouds_)
        if (cloud && cloud->positionX() < x - ux(kBehind)) cloud->applyPositionX(x + ux(3000));
}

void HelloWorld_lion::recycleRingsAndPots() {
    const float x = lionX();
    for (int i = 0; i < kRingCount; ++i) {
        const LionRing& ring = rings_[static_cast<std::size_t>(i)];
        // The creeper's x stands for the whole ring. The three x values are creeper, front and
        // back, so the front lands 58 units and the back 65 units left of the creeper.
        if (ring.creeper() && ring.creeper()->positionX() < x - ux(kBehind))
            ring.place(x + ux(2250), x + ux(2192), x + ux(2185));
    }
    for (std::size_t i = 0; i < pots_.size(); ++i) {
        const LionFirePot& pot = pots_[i];
        // A pot without a flame is never sent round again. The others get a new offset, distance
        // and speed on each return, so the pattern changes from pass to pass.
        if (!pot.flame() || pot.flame()->positionX() >= x - ux(kBehind)) continue;
        potOffsets_[i] = GetCupVariance();
        const float reentry = level_.reentry.draw() * refU();
        pot.slide(x + reentry - potOffsets_[i], GetCupSpeed());
    }
}

void HelloWorld_lion::testFire() {
    if (!lion_) return;
    const platform::Rect lionBox = lion_->boundingBox();
    // One index serves both pots and ring boxes, which works because there are three of each;
    // changing one count means splitting this loop. The fourth ring has no box of its own.
    // Returning at the first hit keeps burn() to one call.
    for (int i = 0; i < kRingCount; ++i) {
        const TiqImage* flame = pots_[static_cast<std::size_t>(i)].flame();
        const TiqImage* rim = hitBoxes_[static_cast<std::size_t>(i)];
        const bool hit = (flame && LionFireTest::touchesPotFlame(lionBox, flame->boundingBox(), refU(), refV())) ||
                         (rim && LionFireTest::touchesRingRim(lionBox, rim->boundingBox(), refU(), refV()));
        if (hit) {
            burn();
            return;
        }
    }
}

// Freezes the layer's direct children and stops the timers that would move scenery or bring up the
// double ring. Update stays scheduled, so the caller must set burnt_ or completed_ to keep its
// playing part from running again.
void HelloWorld_lion::endPlay() {
    for (platform::Node* child : children()) child->stopAllActions();
    TiqTimer::TiqUnschedule(this, &HelloWorld_lion::UpdateObjectPosition);
    TiqTimer::TiqUnschedule(this, &HelloWorld_lion::CallTwoRingAction);
    TiqTimer::TiqUnschedule(this, &HelloWorld_lion::TwoRingsAction);
    running_ = backing_ = false;
    if (jump_) jump_->applyEnabled(false);
}

void HelloWorld_lion::burn() {
    endPlay();
    if (burn_) {
        // lion_ is used unchecked: testFire(), the sole caller, has already returned if it is
        // null.
        burn_->setPosition(lion_->position());
        burn_->resetSystem();
    }
    burnt_ = true;
    TiqSound::playEffect("Oops.ogg");
    // The board follows half a second later; completed_ is still false then, so it is the failed
    // one.
    TiqTimer::TiqScheduleOnce(this, &HelloWorld_lion::Create_LevelComplete, 0.5f);
}

void HelloWorld_lion::checkCompletion() {
    if (completed_ || burnt_ || !lion_) return;
    const platform::Label* last = markerLabels_[kMarkerCount - 1];
    // With refU() at 1 the last label stands at 7900, so the lion must get beyond 8100. Without
    // that label the level cannot be completed.
    if (!last || lionX() <= last->positionX() + ux(kFinishPast)) return;
    // A lion still in the air has to land first: it stands at 280, below the 300 tested here.
    if (lion_->positionY() >= kGroundBelow * refV()) return;
    endPlay();
    // Must be set before the call below, which reads it to choose the passed board.
    completed_ = true;
    Create_LevelComplete(0);
}

// The fourth ring keeps the chosen ring's shape, 30 units to its left.
void HelloWorld_lion::placeDoubleRing() {
    if (!doubleRing_) return;
    const LionRing& chosen = rings_[static_cast<std::size_t>(chosenRing_)];
    if (!chosen.creeper() || !chosen.front() || !chosen.back()) return;
    const float shift = ux(30);
    rings_[kRingCount].place(chosen.creeper()->positionX() - shift, chosen.front()->positionX() - shift,
                             chosen.back()->positionX() - shift);
}

void HelloWorld_lion::placeHitBoxes() {
    for (int i = 0; i < kRingCount; ++i) {
        TiqImage* box = hitBoxes_[static_cast<std::size_t>(i)];
        const platform::Node* front = rings_[static_cast<std::size_t>(i)].front();
        // Follows the ring's front at a fixed offset, so the box drifts and goes round with the
        // ring without actions of its own.
        if (box && front) box->setPosition(front->position() + refPoint(50, 50));
    }
}

// [SECTION] Timers

void HelloWorld_lion::UpdateObjectPosition(float) {
    // The two backgrounds leapfrog. With refU() at 1, the first, at 1000, moves once the lion is
    // past 2250 and lands at 3000 + 2000 = 5000; the second, at 3000, moves past 4250 and lands at
    // 7000. Skies copy their background's x, while the creepers drift and so are spaced from each
    // other.
    const float x = lionX();
    TiqImage* first = backgrounds_[0];
    TiqImage* second = backgrounds_[1];
    if (!first || !second) return;
    if (first->positionX() < x - ux(kBackgroundBehind)) {
        first->applyPositionX(second->positionX() + ux(2000));
        if (skies_[0]) skies_[0]->applyPositionX(first->positionX());
        if (creepers_[0] && creepers_[1]) creepers_[0]->applyPositionX(creepers_[1]->positionX() + ux(2000));
    }
    if (second->positionX() < x - ux(kBackgroundBehind)) {
        second->applyPositionX(first->positionX() + ux(2000));
        if (skies_[1]) skies_[1]->applyPositionX(second->positionX());
        if (creepers_[0] && creepers_[1]) creepers_[1]->applyPositionX(creepers_[0]->positionX() + ux(2000));
    }
}

void HelloWorld_lion::CallTwoRingAction(float) {
    // Turns metres into a marker index: 50 gives 5 - 1 = 4, the label reading 50m. The clamp keeps
    // the index in the array: 0 gives the first marker and 250 the last.
    const int marker = std::clamp(level_.doubleRingMeters / 10, 1, kMarkerCount) - 1;
    const platform::Label* label = markerLabels_[static_cast<std::size_t>(marker)];
    if (!label || lionX() <= label->positionX()) return;
    TiqTimer::TiqUnschedule(this, &HelloWorld_lion::CallTwoRingAction);
    // Tried again every frame after the first half second until a ring is far enough ahead, so that
    // the second ring never appears in sight.
    TiqTimer::TiqSchedule(this, &HelloWorld_lion::TwoRingsAction, 0, UINT_MAX, 0.5f);
}

void HelloWorld_lion::TwoRingsAction(float) {
    int candidates[kRingCount];
    int count = 0;
    for (int i = 0; i < kRingCount; ++i) {
        const platform::Node* back = rings_[static_cast<std::size_t>(i)].back();
        // For a lion at 1000 and ring backs at 1500, 1830 and 2600, the leads are 500, 830 and
        // 1600, so rings 1 and 2 qualify.
        if (back && back->positionX() - lionX() >= kDoubleRingLead) candidates[count++] = i;
    }
    // Leaves the timer running for another try, and keeps the modulo below from dividing by zero.
    if (count == 0) return;
    TiqTimer::TiqUnschedule(this, &HelloWorld_lion::TwoRingsAction);
    chosenRing_ = candidates[platform::Random::next() % static_cast<unsigned>(count)];
    doubleRing_ = true;
    placeDoubleRing();
}

void HelloWorld_lion::Reset_Jump(float) {
    // Opens the way for the next jump, and lets standStill() act again if no button is held.
    jumpState_ = kOnGround;
    if (!lion_) return;
    lion_->applyRotation(0);
    lion_->applyAction(platform::RotateTo::create(0.1f, 0));
    // A leap can be cut off in mid-air, for example when the lion is backed into the limit and its
    // actions are stopped. This puts it back on the ground.
    if (lion_->positionY() > kGroundBelow * refV()) lion_->applyPositionY(kLionY * refV());
    if (shadow_) shadow_->applyAction(platform::ScaleTo::create(0.25f, 0.8f * refU(), 0.8f * refV()));
}

// [SECTION] Touches and buttons

void HelloWorld_lion::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 point = touchPoint(touches.front());
    // The order matters: corner shortcuts come first and work at any time, then the board if it is
    // up, then the game.
    if (touchCornerShortcuts(point)) return;
    if (board_.isBuilt()) {
        if (touchPlainLevelBoard<HelloWorld_lion>(board_, point, LION_LEVEL_NO)) return;
        // The dimmer keeps the touches around the board from the game.
        if (board_.dimmerContains(point)) return;
    }
    // Covers the half second between burning and the board, when the arrows must no longer start a
    // run.
    if (!isPlaying()) return;
    if (holds(forward_, point)) {
        playButtonClick();
        running_ = true;
        startRunFrames();
    } else if (holds(back_, point)) {
        playButtonClick();
        // The run animation is left to moveTheLion(), which starts it only if there is room to
        // walk back.
        backing_ = true;
    }
}

void HelloWorld_lion::touchesMoved(const std::vector<platform::Touch*>&) {}

// Any lifted finger ends both movements; the touches are not matched to the buttons.
void HelloWorld_lion::touchesEnded(const std::vector<platform::Touch*>&) { running_ = backing_ = false; }

// Must do the same as touchesEnded, or an interrupted touch would leave the lion running.
void HelloWorld_lion::touchesCancelled(const std::vector<platform::Touch*>&) { running_ = backing_ = false; }

void HelloWorld_lion::JumpAction(platform::Ref*) {
    // Records the wish and leaves the leap to Update. Presses during a leap, or while one is
    // pending, are dropped.
    if (jumpState_ == kOnGround) jumpState_ = kJumpAsked;
}

void HelloWorld_lion::PlayAppriciationSound() {
    // Index 7 is the 80m marker, as labels read 10 * (index + 1).
    const TiqImage* eighth = markers_[7];
    const bool pastEighty = eighth && lionX() > eighth->positionX();
    playPraiseLocked({"good job.ogg", pastEighty ? "hey you score well keep it up.ogg" : nullptr, "jump quickly.ogg",
                      "o ho.ogg", "watch.ogg", "you need to be faster.ogg"},
                     kPraiseLockSeconds);
}

// [SECTION] End of play

void HelloWorld_lion::Create_LevelComplete(float) {
    const bool passed = completed_;
    PlainLevelBoard::Style style;
    style.passedFont = "impact_0.ttf";
    style.passedSize = language_ == CaptionLanguage::kSpanish || language_ == CaptionLanguage::kRussian ? 20 : 30;
    style.failedFont = "impact_0.ttf";
    style.failedSize = 50;
    const float x = lionX();
    // The last argument is how far the lion has come from its start, which shifts the board along
    // with the view: at 8110 with refU() at 1, that is 7910.
    board_ = showPlainLevelBoard(passed, language_, style, x - ux(kLionStartX));
    if (!passed) return;
    if (finish_[0]) {
        // The view's centre is 312 units ahead of the lion, so 300 behind and 1100 ahead put the
        // two effects on its left and right, at the view's mid-height.
        finish_[0]->setPosition(x - ux(300), 384 * refV());
        finish_[0]->resetSystem();
    }
    if (finish_[1]) {
        finish_[1]->setPosition(x + ux(1100), 384 * refV());
        finish_[1]->resetSystem();
    }
}
