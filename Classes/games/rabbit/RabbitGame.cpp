/*
 * Runs the carrot game as one layer driven by timers and touches. The start-up builds the nodes,
 * reads the level row and schedules the per-frame rabbit cycle, the one-second countdown and the
 * wind. A touch takes the carrot from the basket, upward moves are counted while a tick timer
 * measures the flick, and the release throws the carrot. A delayed test then compares the carrot
 * with an invisible box that follows the rabbit, and either outcome puts the carrot back into the
 * basket. When the countdown ends, the result is fixed first and the board follows shortly after.
 */
#include "games/rabbit/RabbitGame.h"

#include <algorithm>
#include <string>

#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/JumpTo.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqCallFunc.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqTimer.h"

namespace {

// One place where the rabbit comes up, with the rotation given to the aim area while the rabbit is
// there.
struct Spot {
    platform::Vec2 position;  // reference units
    float aimAngle;           // degrees
};

// Ordered from left to right; the index is the spot number that the level's firstSpot and lastSpot
// refer to. Angles run from negative on the left to positive on the right, so a new spot needs its
// place in the order and a matching kSpotCount.
constexpr std::array<Spot, RabbitGame::kSpotCount> kSpots = {{
    {{10.700443f, 485.735291f}, -55},
    {{113.65168f, 493.76062f}, -48},
    {{207.523743f, 505.677002f}, -40},
    {{326.201385f, 522.700439f}, -20},
    {{482.979095f, 516.701721f}, 5},
    {{586.903076f, 500.732117f}, 20},
    {{701.689697f, 497.732727f}, 35},
    {{819.556702f, 490.76123f}, 45},
    {{896.405334f, 485.735291f}, 55},
}};

// Indices into wind_ and into the file list of addWind. Both pictures of one side must stay next
// to each other, because setWind switches the given index and the one after it.
enum WindParticle { kWindLeft, kLeafWindLeft, kWindRight, kLeafWindRight };

constexpr const char* kFont = "impact";
constexpr float kHudFontSize = 30;
constexpr float kBoardFontSize = 50;
// The basket's front lies one step above its back and the resting carrot (both 2), so the carrot
// appears to be inside. pickCarrot and ResetCarrot derive the carrot's z from this.
constexpr int kBasketFrontZ = 3;
// The rabbit is caught only while its box stands above this height (reference units).
constexpr float kCatchHeight = 480;
// A coordinate far outside the window, used for both x and y to take the carrot out of play when
// time is up.
constexpr float kParkedPoints = 10000;

// A null node contains nothing, so a picture that failed to load simply never answers a touch. The
// point must be in the coordinates of the node's parent, as the bounding box is.
bool contains(const platform::Node* node, platform::Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

}  // namespace

// There is no range check: spot must lie in 0 to kSpotCount - 1, which here means 0 to 8.
platform::Vec2 RabbitGame::spotPosition(int spot) { return kSpots[static_cast<std::size_t>(spot)].position; }

float RabbitGame::aimAngle(int spot) { return kSpots[static_cast<std::size_t>(spot)].aimAngle; }

// [SECTION] Creation

bool RabbitGame::init() {
    // The base layer has to be set up before children, touches and timers are added to this one.
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    setTouchEnabled(true);

    // -1 means that no spot has been shown yet, so the first draw of pickSpot is accepted as it
    // comes.
    lastSpotShown_ = -1;
    carrotHome_ = refPoint(512, 225);
    secondsLeft_ = kPlaySeconds;
    // Must be known before Create_Sprite, which uses it for the format of the level label.
    language_ = CaptionLanguage::currentKey();

    // The nodes come before the timers: ShowRabbit and update use rabbitLayer_ without testing it
    // for null.
    Create_Sprite();
    SetLevel();
    TiqTimer::TiqScheduleUpdate(this);
    TiqTimer::TiqSchedule(this, &RabbitGame::ShowRabbit);
    TiqTimer::TiqSchedule(this, &RabbitGame::StartTimer, 1.0f);
    TiqTimer::TiqSchedule(this, &RabbitGame::randomExpression, 4.0f);
    playStartVoice();
    TiqTimer::TiqScheduleOnce(this, &RabbitGame::PlayPickCarrot, 1.0f);
    addSettingsOverlay();
    finishParticle_ = addFinishParticle();
    addCornerShortcuts(GameRegistry::nextInChain(GameId::RabbitGame), 2.0f);
    return true;
}

void RabbitGame::playStartVoice() {
    TiqSound::playEffect(platform::Random::next() % 2 == 1 ? "rabbit seems to be hungry.ogg"
                                                           : "hey feed the rabbit.ogg");
}

void RabbitGame::Create_Sprite() {
    sky_ = addLayoutPicture("skyrabbit.png", 512, 568.582642f, 0);
    // The clouds drift by small steps from where they start, instead of flying the frame's path.
    clouds_ = addDriftingClouds("clouds%d.png", 0);
    // With z 1 the upper background stands in front of the rabbit's layer at z 0, so the rabbit
    // can sink behind it.
    backgroundUp_ = addLayoutPicture("Background_upp[.png", 512, 384, 1);
    backgroundDown_ = addLayoutPicture("rabit_Background_down.png", 512, 384, 0);
    addRabbit();
    addBasketAndCarrot();
    addAimAreaAndRabbitBox();
    addPanelsAndLabels();
    addWind();
}

// Adds a picture to the rabbit's layer, not to the game layer, so that every part moves along when
// the layer jumps. The result can be null, and callers that go on to use the part check for it.
TiqImage* RabbitGame::addRabbitPart(const char* file, float x, float y, int z) {
    TiqImage* part = addPicture(file, x, y, z, rabbitLayer_);
    if (part) part->applyScale(refS());
    return part;
}

void RabbitGame::addRabbit() {
    rabbitLayer_ = platform::Layer::create();
    rabbitLayer_->setContentSize(platform::Size(122 * refU(), 181 * refV()));
    // The starting height of 350 is below all the spots and below kCatchHeight, so the rabbit
    // begins out of reach.
    rabbitLayer_->setPosition(refPoint(512, 350));
    addChild(rabbitLayer_, 0);

    addRabbitPart("RabbitBody.png", 61.770741f, 91.440155f, 0);
    addRabbitPart("RabbitEar_Left-back.png", 58.85244f, 89.413551f, 0);
    TiqImage* rightEar = addRabbitPart("RabbitEar_Right.png", 58.85244f, 88.440788f, 0);
    addRabbitPart("RabbitFace.png", 58.85244f, 88.440788f, 1);
    TiqImage* frontEar = addRabbitPart("RabbitEar_Left-front.png", 87, 125, 1);
    addRabbitPart("RabbitLeg.png", 58.85244f, 88.440788f, 1);
    addRabbitPart("Rabbiteye_outpart_Left.png", 44.747307f, 104.410385f, 1);
    addRabbitPart("Rabbiteye_outpart_Right.png", 76.686508f, 104.410385f, 1);
    addRabbitPart("Rabbitwhitepart_Left.png", 44.747307f, 104.410385f, 1);
    addRabbitPart("Rabbitwhitepart_Right.png", 76.686508f, 104.410385f, 1);
    addRabbitPart("Rabbiteyeball.png", 44.747307f, 103.437622f, 1);
    if (TiqImage* rightEyeball = addRabbitPart("Rabbiteyeball.png", 75.713745f, 103.437622f, 1))
        rightEyeball->applyFlipX(true);
    mouth_ = addRabbitPart("rabbit_normal.png", 60.797974f, 80.415451f, 1);
    hand_ = addRabbitPart("RabbitHand.png", 58.85244f, 88.440788f, 2);
    eye_ = addRabbitPart("RabbitEyeani_1.png", 60.797974f, 104.410385f, 2);
    handCarrot_ = addRabbitPart("Carrots.png", 60, 40, 1);
    if (handCarrot_) handCarrot_->applyScale(0.5f * refS());

    // The ear turns about its anchor, so the pivot is moved off the centre to the point that sits
    // at (87, 125) in the layer.
    if (frontEar) frontEar->applyAnchorPoint(0.7f, 0.7f);
    wiggleEar(frontEar, 0.3f);
    wiggleEar(rightEar, 0.2f);
    startBlinking();
}

// Turned by -10 degrees and back by as much: the toolkit's rotate-to turns by its angle, which
// repeated for ever would wind the ear round.
void RabbitGame::wiggleEar(TiqImage* ear, float turnSeconds) {
    // Drawn once for each ear, between 4 and 7 seconds, and then kept for every repeat. The two
    // ears therefore usually wiggle out of step.
    const float wait = 4 + 3 * randomUnit();
    if (!ear) return;
    ear->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(wait), TiqRotateBy::applyRotate(turnSeconds, -10),
                                   TiqRotateBy::applyRotate(turnSeconds, 10), nullptr)));
}

// The frames close the eye and open it again in mirrored order, so each blink ends on the picture
// it began with. A two-second pause separates the blinks.
void RabbitGame::startBlinking() {
    if (!eye_) return;
    platform::ActionInterval* blink =
        TiqFrameAnimation::applyFrame(0.1f, TiqArray::ofNames({"RabbitEyeani_1.png", "RabbitEyeani_2.png", "RabbitEyeani_3.png",
                                                       "RabbitEyeani_3.png", "RabbitEyeani_2.png", "RabbitEyeani_1.png"}));
    if (!blink) return;
    eye_->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(2), blink, nullptr)));
}

void RabbitGame::addBasketAndCarrot() {
    basketFront_ = addPicture("basket-Carrots_up.png", 165.532608f, 218.224197f, kBasketFrontZ);
    basketBack_ = addPicture("basket-Carrots_down.png", 165.532608f, 218.224197f, 2);
    carrotStack_ = addPicture("Carrots_stack.png", 165.532608f, 215.224823f, 2);
    for (TiqImage* part : {basketFront_, basketBack_, carrotStack_})
        if (part) part->applyScale(refS());
    carrot_ = addPicture("Carrots.png", 165.532608f, 218.224197f, 2);
    if (carrot_) carrot_->applyScale(0.8f * refS());
}

// Adds two pictures with alpha 0 that serve only through their bounding boxes: one for the catch
// test, one for counting upward moves. It needs rabbitLayer_, so addRabbit has to run first.
void RabbitGame::addAimAreaAndRabbitBox() {
    rabbitBox_ = addPicture("rabbitfull.png", 0, 0, 3);
    if (rabbitBox_) {
        rabbitBox_->applyScale(refS());
        // The lower left corner becomes the anchor, so that copying the layer's position in update
        // lays the box over the rabbit. It also makes the box's y its bottom edge, which
        // checkcollide compares with kCatchHeight.
        rabbitBox_->applyAnchorPoint(0, 0);
        rabbitBox_->applyAlpha(0);
        rabbitBox_->setPosition(rabbitLayer_->position());
    }
    aimArea_ = addPicture("touch.png", 512, 225, 3);
    if (aimArea_) {
        aimArea_->applyColor(255, 0, 0);
        aimArea_->applyScale(refS());
        aimArea_->applyAnchorPoint(0.5f, 0);
        aimArea_->applyAlpha(0);
        // Only a starting value: ShowRabbit turns the area to the angle of each spot it picks.
        aimArea_->applyRotation(55);
    }
}

void RabbitGame::addPanelsAndLabels() {
    addLayoutPicture("button.png", 130, 130, 3);
    addLayoutPicture("button.png", 920, 200, 3);
    addLayoutPicture("time1.png", 900, 600, 3);
    addLayoutPicture("time2.png", 900, 600, 3);
    const platform::Vec2 scale(refU(), refV());
    levelLabel_ = HudLabel(this, numbered(PlainLevelBoard::levelFormat(language_), RABBIT_LEVEL_NO), kFont, kHudFontSize, {128, 133},
                           {130, 135}, 4, scale);
    scoreLabel_ = HudLabel(this, "00", kFont, kHudFontSize, {918, 200}, {920, 202}, 4, scale);
    // This text is kPlaySeconds written out, and it stays until StartTimer first replaces it with
    // 59 after one second. Change both together.
    timerLabel_ = HudLabel(this, "60", kFont, kHudFontSize, {900, 600}, {902, 602}, 4, scale);
}

// Loads the particles of both sides whatever the level, and stops them at once so that they wait
// for setWind. A file that can't be loaded leaves null in its slot.
void RabbitGame::addWind() {
    const char* files[] = {"WindLeft.plist", "LeafWindLeft.plist", "WindRight.plist", "LeafWindRight.plist"};
    for (std::size_t i = 0; i < wind_.size(); ++i) {
        platform::ParticleSystem* particles = platform::ParticleSystem::create(files[i]);
        if (!particles) continue;
        const bool left = i == kWindLeft || i == kLeafWindLeft;
        const platform::Size window = platform::Director::shared().winSize();
        particles->setPosition(left ? 0 : window.width, window.height / 2);
        particles->setScaleX(refU());
        particles->setScaleY(refV());
        particles->stopSystem();
        addChild(particles, 3);
        wind_[i] = particles;
    }
}

void RabbitGame::SetLevel() {
    level_ = RabbitLevel::forLevel(RABBIT_LEVEL_NO);
    firstSpot_ = level_.firstSpot;
    lastSpot_ = level_.lastSpot;
    stayTime_ = level_.stayTime;
    // Converted to points here, because throwCarrot compares it with a touch position. The other
    // values of the row are copied as they are.
    minThrowHeight_ = level_.minThrowHeight * refV();
    caught_ = 0;
    windLeftOffset_ = windRightOffset_ = 0;
    scheduleWind();
}

// Both delays count from this call, so windUntil is a moment in the game and not the length of the
// wind. With Wind::None no timer is set and both offsets stay 0.
void RabbitGame::scheduleWind() {
    switch (level_.wind) {
        case RabbitLevel::Wind::Left:
            TiqTimer::TiqScheduleOnce(this, &RabbitGame::ActivateWindLeft, level_.windFrom);
            TiqTimer::TiqScheduleOnce(this, &RabbitGame::DeactivateWindLeft, level_.windUntil);
            break;
        case RabbitLevel::Wind::Right:
            TiqTimer::TiqScheduleOnce(this, &RabbitGame::ActivateWindRight, level_.windFrom);
            TiqTimer::TiqScheduleOnce(this, &RabbitGame::DeactivateWindRight, level_.windUntil);
            break;
        case RabbitLevel::Wind::None: break;
    }
}

// [SECTION] Rabbit cycle

int RabbitGame::pickSpot() const {
    const int count = lastSpot_ - firstSpot_ + 1;
    // A single open spot is returned at once: after its first showing, the loop below would reject
    // it for ever.
    if (count <= 1) return firstSpot_;
    int spot;
    // Redraws until the spot differs from the last one. With spots 3 to 5 the count is 3, so a
    // random 7 gives 7 % 3 + 3 = 4; if 4 was shown last, another number is drawn.
    do {
        spot = static_cast<int>(platform::Random::next() % static_cast<unsigned>(count)) + firstSpot_;
    } while (lastSpotShown_ >= 0 && spot == lastSpotShown_);
    return spot;
}

void RabbitGame::ShowRabbit(float) {
    // This runs every frame, and a running action means the rabbit is still rising, waiting,
    // sinking or jumping with a carrot. Without the test each frame would start another jump.
    if (rabbitLayer_->numberOfRunningActions() > 0) return;
    const int spot = pickSpot();
    lastSpotShown_ = spot;
    if (aimArea_) aimArea_->applyRotation(aimAngle(spot));
    if (hand_) hand_->imageChange("RabbitHand.png");
    // The carrot in the hand belongs to the previous catch and must be gone when the rabbit comes
    // up again.
    if (handCarrot_ && handCarrot_->isVisible()) handCarrot_->applyHidden(true);
    const platform::Vec2 at = spotPosition(spot);
    // The sideways change happens at once while the rabbit is down; the jump then keeps this x and
    // only changes the height.
    rabbitLayer_->setPositionX(at.x * refU());
    // Adds 10 to 50 points to the spot's height. With refV() at 1, spot 0 gives about 496 to 536,
    // so even the lowest spot lifts the box above the catch height of 480.
    const float upY = at.y * refV() + 10 + 40 * randomUnit();
    rabbitLayer_->runAction(TiqSequence::applySequence(
        TiqJumpTo::applyJump(0.5f, at.x * refU(), upY, 100 * refV(), 1), TiqDelayTime::applyDelayTime(stayTime_),
        TiqCallFunc::create(this, &RabbitGame::HideRabbit), nullptr));
}

// A relative jump, so the rabbit ends 200 reference units below the height it had reached, for
// example from 520 to 320, which is under the catch height.
void RabbitGame::HideRabbit() {
    rabbitLayer_->runAction(TiqJumpBy::applyJump(0.5f, 0, -200 * refV(), 100 * refV(), 1));
}

void RabbitGame::update(float) {
    wrapDriftingClouds(clouds_);
    // The box is a child of the game layer and doesn't move with the rabbit by itself; without
    // this copy the catch test would use an old place.
    if (rabbitBox_) rabbitBox_->setPosition(rabbitLayer_->position());
}

// [SECTION] Touches

void RabbitGame::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 point = touchPoint(touches.front());
    touchPoint_ = touchDownPoint_ = point;
    touchCornerShortcuts(point);
    // Each touch starts a new flick: ticks and upward moves left from an earlier touch would
    // otherwise decide whether this one throws.
    flickTime_ = 0;
    flickTicks_ = 0;
    upwardMoves_ = 0;
    TiqTimer::TiqSchedule(this, &RabbitGame::CalculateTime, 0.01f);
    pickCarrot(point);
    // Touches are handed on here even after the game is over, which is why this method, unlike the
    // other two handlers, doesn't return on gameOver_. The board's buttons depend on it.
    touchPlainLevelBoard<RabbitGame>(board_, point, RABBIT_LEVEL_NO);
}

void RabbitGame::pickCarrot(platform::Vec2 point) {
    // A carrot that is moving, flying or growing back has a running action and can't be taken.
    if (!carrot_ || !basketBack_ || carrot_->numberOfRunningActions() > 0) return;
    // The carrot must still overlap the basket, so one that already waits at carrotHome_ isn't
    // fetched a second time.
    if (!carrot_->boundingBox().intersectsRect(basketBack_->boundingBox())) return;
    if (!contains(basketBack_, point)) return;
    TiqSound::playEffect("Main_other button.ogg");
    carrot_->applyHidden(false);
    // Lifts the carrot from z 2 to 4, in front of the basket's front, before it slides out.
    // ResetCarrot reverses this.
    reorderChild(carrot_, basketFront_->zOrder() + 1);
    carrot_->applyAction(TiqMoveTo::applyMove(0.3f, carrotHome_.x, carrotHome_.y));
}

void RabbitGame::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (gameOver_ || touches.empty()) return;
    const platform::Vec2 point = touchPoint(touches.front());
    // Converted into this layer's space so that its y can be compared with that of the current
    // point.
    const platform::Vec2 previous = convertToNodeSpace(touches.front()->previousLocation());
    touchPoint_ = point;
    // Only moves inside the aim area count, and only those that go up; sideways and downward moves
    // neither add to the count nor reset it.
    if (contains(aimArea_, point) && point.y > previous.y) ++upwardMoves_;
}

void RabbitGame::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (gameOver_ || touches.empty()) return;
    touchUpPoint_ = touchPoint(touches.front());
    TiqTimer::TiqUnschedule(this, &RabbitGame::CalculateTime);
    // All three must hold: at least one upward move, a carrot that has arrived, and fewer than 30
    // ticks. A release at tick 29 throws, one at tick 30 leaves the carrot where it is for another
    // try.
    if (upwardMoves_ >= 1 && isCarrotHome() && flickTicks_ < kFlickTicks) throwCarrot(touchUpPoint_);
}

// The throw is decided by the whole ticks; the time in seconds is derived from them, so 25 ticks
// give 0.25.
void RabbitGame::CalculateTime(float) {
    ++flickTicks_;
    flickTime_ = static_cast<float>(flickTicks_) * 0.01f;
}

// A carrot on its way from the basket is not there yet: the move ends exactly on the point.
bool RabbitGame::isCarrotHome() const { return carrot_ && carrot_->position() == carrotHome_; }

// The carrot flies to where the finger left the screen, raised to the level's minimum height and
// shifted by the wind. With a minimum of 450 and a wind offset of 100, a release at (400, 300)
// lands at (500, 450); a release at height 600 keeps its height.
void RabbitGame::throwCarrot(platform::Vec2 upAt) {
    const float targetY = std::max(upAt.y, minThrowHeight_);
    const float targetX = upAt.x + windLeftOffset_ + windRightOffset_;
    // The spin follows the side on which the finger was lifted, before the wind is added.
    const bool right = upAt.x > platform::Director::shared().winSize().width / 2;
    carrot_->applyAction(TiqSpawn::applySpawn(TiqJumpTo::applyJump(0.3f, targetX, targetY, 200 * refV(), 1),
                                              TiqScaleTo::applyScale(0.3f * refU(), 0.5f * refV()),
                                              TiqRotateBy::applyRotate(0.3f, right ? 360 : -360), nullptr));
    // The delay equals the length of the jump, so the catch is tested where the carrot lands and
    // not along its way. Change the two together.
    TiqTimer::TiqScheduleOnce(this, &RabbitGame::checkcollide, 0.3f);
    TiqSound::playEffect("carrot throw.ogg");
}

// [SECTION] Catch

void RabbitGame::checkcollide(float) {
    // Overlap alone isn't enough: the bottom of the box must also be above the catch height, or a
    // carrot could hit a rabbit that has sunk. Exactly at that height is a miss.
    const bool caught = rabbitBox_ && carrot_ && rabbitBox_->boundingBox().intersectsRect(carrot_->boundingBox()) &&
                        rabbitBox_->positionY() > kCatchHeight * refV();
    if (caught) {
        CatchAction();
        // The basket is refilled 0.2 seconds after a catch. The pending action also keeps
        // pickCarrot from taking the carrot in the meantime.
        carrot_->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0.2f),
                                                        TiqCallFunc::create(this, &RabbitGame::ResetCarrot), nullptr));
        return;
    }
    // A miss leaves the carrot visible for a moment, then shrinks it to nothing before ResetCarrot
    // moves it, so the jump back to the basket isn't seen.
    carrot_->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0.1f), TiqScaleTo::applyScale(0.1f, 0),
                                                    TiqCallFunc::create(this, &RabbitGame::ResetCarrot), nullptr));
}

void RabbitGame::CatchAction() {
    TiqSound::playEffect("rabbit catch carrot.ogg");
    PlayAppriciationSound();
    TiqTimer::TiqUnschedule(this, &RabbitGame::ShowRabbit);
    carrot_->applyHidden(true);
    // Scale 0 is also where a miss ends, so ResetCarrot can grow the carrot from nothing in both
    // cases.
    carrot_->applyScale(0);
    if (hand_) hand_->imageChange("RabbitHand_pick.png");
    // The carrot appears in the hand after 0.1 seconds, just as the layer starts its jump below.
    if (handCarrot_)
        handCarrot_->applyAction(
            TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0.1f), TiqShow::create(), nullptr));
    // Takes the rabbit down to 300 at the same x, under the catch height, so that it can't be
    // caught again on the spot.
    rabbitLayer_->runAction(TiqSequence::applySequence(
        TiqDelayTime::applyDelayTime(0.1f),
        TiqJumpTo::applyJump(0.5f, rabbitLayer_->positionX(), 300 * refV(), 100 * refV(), 1), nullptr));
    ++caught_;
    scoreLabel_.setString(std::to_string(caught_));
    TiqTimer::TiqScheduleOnce(this, &RabbitGame::ResetCatch, 0.6f);
    // ShowRabbit is on the schedule again at once, but it picks no new spot while the jump just
    // started is running.
    TiqTimer::TiqSchedule(this, &RabbitGame::ShowRabbit);
}

// Puts the carrot back between the basket's back and front (z 3 - 1 = 2) and over the basket's
// back, which is the overlap pickCarrot asks for. It can be taken again once the 0.1 second growth
// is over.
void RabbitGame::ResetCarrot() {
    reorderChild(carrot_, basketFront_->zOrder() - 1);
    carrot_->setPosition(basketBack_->position());
    carrot_->applyHidden(false);
    carrot_->applyAction(TiqScaleTo::applyScale(0.1f, 0.8f * refS()));
}

// Changes only the visibility. If time runs out before this fires, the carrot is already parked
// outside the window and stays out of sight.
void RabbitGame::ResetCatch(float) {
    if (carrot_) carrot_->applyHidden(false);
}

void RabbitGame::PlayAppriciationSound() {
    playPraiseLocked({"ahaa.ogg", "good.ogg", "good one.ogg", "good work.ogg"});
}

void RabbitGame::PlayPickCarrot(float) { TiqSound::playEffect("you need to pick the carrot.ogg"); }

// [SECTION] Wind

void RabbitGame::setWind(int first, bool on, float& offset, float value) {
    for (int i = first; i < first + 2; ++i) {
        platform::ParticleSystem* particles = wind_[static_cast<std::size_t>(i)];
        if (!particles) continue;
        if (on)
            particles->resetSystem();
        else
            particles->stopSystem();
    }
    offset = on ? value : 0;
}

// The wind is named after the side it blows from: wind from the left adds to x and carries throws
// to the right, wind from the right has a negative offset.
void RabbitGame::ActivateWindLeft(float) { setWind(kWindLeft, true, windLeftOffset_, 100 * refU()); }

void RabbitGame::DeactivateWindLeft(float) { setWind(kWindLeft, false, windLeftOffset_, 0); }

void RabbitGame::ActivateWindRight(float) { setWind(kWindRight, true, windRightOffset_, -100 * refU()); }

void RabbitGame::DeactivateWindRight(float) { setWind(kWindRight, false, windRightOffset_, 0); }

// [SECTION] Expressions

void RabbitGame::randomExpression(float) {
    // The remainders 0 to 4 each have one expression; 5 and 6 both fall to the normal face, which
    // thus comes up about twice in seven.
    switch (platform::Random::next() % 7) {
        case 0: confuseExpression(); break;
        case 1: lipoutExpression(); break;
        case 2: happyExpression(); break;
        case 3: weiredExpression(); break;
        case 4: sadExpression(); break;
        default: normalExpression(); break;
    }
}

// Plays the pictures in order, where a name given twice in a row holds that mouth for two frames.
// The lists passed in end with the normal mouth, so the face is neutral again until the next
// expression.
void RabbitGame::animateMouth(std::initializer_list<const char*> frames) {
    if (!mouth_) return;
    if (platform::ActionInterval* animation = TiqFrameAnimation::applyFrame(0.1f, TiqArray::ofNames(frames)))
        mouth_->applyAction(animation);
}

void RabbitGame::confuseExpression() {
    animateMouth({"rabbit_confus.png", "rabbit_confus.png", "rabbit_normal.png", "rabbit_confus.png",
                  "rabbit_confus.png", "rabbit_normal.png"});
}

void RabbitGame::lipoutExpression() {
    animateMouth({"rabbit_lip_out.png", "rabbit_lip_out.png", "rabbit_normal.png", "rabbit_happy.png",
                  "rabbit_lip_out.png", "rabbit_lip_out.png", "rabbit_normal.png", "rabbit_happy.png",
                  "rabbit_normal.png"});
}

void RabbitGame::happyExpression() {
    animateMouth({"rabbit_normal.png", "rabbit_happy.png", "rabbit_happy.png", "rabbit_normal.png", "rabbit_happy.png",
                  "rabbit_happy.png", "rabbit_normal.png"});
}

void RabbitGame::weiredExpression() {
    animateMouth({"rabbit_Weird.png", "rabbit_Weird.png", "rabbit_normal.png", "rabbit_Weird.png", "rabbit_Weird.png",
                  "rabbit_normal.png"});
}

void RabbitGame::sadExpression() {
    animateMouth({"rabbit_sad.png", "rabbit_sad.png", "rabbit_normal.png", "rabbit_sad.png", "rabbit_sad.png",
                  "rabbit_normal.png"});
}

void RabbitGame::normalExpression() {
    if (mouth_) mouth_->imageChange("rabbit_normal.png");
}

// [SECTION] Countdown and board

void RabbitGame::StartTimer(float) {
    // The first call comes after a full second, so the label runs from 59 to 0. At 0 timeUp
    // removes this timer within the same call, and the count doesn't go below zero.
    --secondsLeft_;
    timerLabel_.setString(std::to_string(secondsLeft_));
    if (secondsLeft_ <= 0) timeUp();
}

void RabbitGame::timeUp() {
    // Decided before the board appears; exactly kCatchesToPass catches are enough.
    passed_ = caught_ >= kCatchesToPass;
    if (carrot_) {
        // Stopping the actions also drops a waiting call of ResetCarrot, which would move the
        // carrot back from its parking place.
        carrot_->stopAllActions();
        carrot_->setPosition(kParkedPoints, kParkedPoints);
    }
    // The throw in flight ends with the time: its catch test would bring the carrot back under the board.
    TiqTimer::TiqUnschedule(this, &RabbitGame::checkcollide);
    TiqTimer::TiqScheduleOnce(this, &RabbitGame::Create_LevelComplete, 0.1f);
    // A rabbit that is up still finishes its stay and sinks, but no new one follows.
    TiqTimer::TiqUnschedule(this, &RabbitGame::ShowRabbit);
    TiqTimer::TiqUnschedule(this, &RabbitGame::StartTimer);
}

void RabbitGame::Create_LevelComplete(float) {
    // From here on, moves and releases are ignored, while new touches still reach the board.
    gameOver_ = true;
    if (passed_) replayFinishParticle(finishParticle_);
    // The board is kept because touchesBegan passes it every later touch.
    board_ = showPlainLevelBoard(passed_, language_);
}
