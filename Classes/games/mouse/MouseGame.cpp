/*
 * Runs a game in which a swipe throws a floating ring into the river and the mouse jumps after it.
 * launch() starts both moves and, after a fixed delay, CheckCollide() compares the foot marker
 * with the ring's box and calls land() or fall(). Both end in ResetMouse(), which sends the mouse
 * to the other bank and mirrors it, so the sign of its x scale tells the rest of the code which
 * side it is playing from. A one-second clock runs beside this and finally stops the play and
 * shows the board.
 */
#include "games/mouse/MouseGame.h"

#include <string>

#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "platform/actions/Eases.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqCallFunc.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqString.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kFont = "impact";
constexpr float kHudFontSize = 30;
// Far outside the window, so no touch can begin on a ring parked there.
constexpr float kParkedPoints = 10000;
constexpr platform::Vec2 kRingAt{510.054474f, 120.37999f};
constexpr platform::Vec2 kRiverAt{512, 420};

// The files of a numbered family, first to last and, when `andBack`, back to the first.
TiqArray* frames(const char* pattern, int first, int last, bool andBack = false) {
    TiqArray* names = TiqArray::create();
    auto add = [&](int i) {
        names->setObject(TiqString::stringWithFormat("%s", MiniGameLayer::numbered(pattern, i).c_str()));
    };
    // The way back leaves out the last picture, which has just been shown: 0 to 4 and back gives 0
    // 1 2 3 4 3 2 1 0.
    for (int i = first; i <= last; ++i) add(i);
    if (andBack)
        for (int i = last - 1; i >= first; --i) add(i);
    return names;
}

bool contains(const platform::Node* node, platform::Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

}  // namespace

// [SECTION] Creation

bool MouseGame::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    secondsLeft_ = kPlaySeconds;
    score_ = 0;
    // The banks and the language must be known before Create_Sprites(), which places the mouse and
    // writes the level label with them.
    leftBank_ = refPoint(kLeftBank.x, kLeftBank.y);
    rightBank_ = refPoint(kRightBank.x, kRightBank.y);
    language_ = CaptionLanguage::currentKey();
    level_ = MouseLevel::forLevel(MOUSE_LEVEL_NO);
    setTouchEnabled(true);

    Create_Sprites();
    TiqTimer::TiqScheduleUpdate(this);
    TiqTimer::TiqSchedule(this, &MouseGame::StartTimer, 1.0f);
    // Comes after Create_Sprites() because it rescales the arrow and ring made there.
    if (level_.arrowMoves()) setUpMovingArrow();
    TiqSound::playEffect("hey jump the mouse on the ring.ogg");
    addSettingsOverlay();
    finishParticle_ = addFinishParticle();
    addCornerShortcuts(GameRegistry::nextInChain(GameId::MouseGame), 2.0f);
    return true;
}

void MouseGame::Create_Sprites() {
    addLayoutPicture("MOUSEBackground1.png", 512, 384, 0);
    addClouds();
    addLayoutPicture("MOUSEsky.png", 512, 562.583923f, -2);
    addSceneryAndWater();
    addRingAndArrow();
    addMouse();
    addPanelsAndLabels();
    addRain();
    decideRain();
}

void MouseGame::addClouds() {
    for (int i = 1; i <= 5; ++i) {
        const float x = 1200 + 600 * randomUnit();
        const float y = 680 + 88 * randomUnit();
        TiqImage* cloud = addLayoutPicture(numbered("clouds%d.png", i), x, y, -1);
        if (!cloud) continue;
        // The distance is covered once in each span of seconds, so speeds run from about 21 (15 /
        // 0.7) to about 167 (50 / 0.3) reference units a second.
        const float distance = (15 + 35 * randomUnit()) * refU();
        const float seconds = 0.3f + 0.4f * randomUnit();
        cloud->applyAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(seconds, -distance, 0)));
        clouds_[static_cast<std::size_t>(i - 1)] = cloud;
    }
}

void MouseGame::addSceneryAndWater() {
    // Stays hidden until fall() moves it to the mouse and plays it.
    splash_ = addLayoutPicture("Water_Animation_1.png", kRiverAt.x, kRiverAt.y, 10);
    if (splash_) {
        splash_->applyScaleX(1.2f * refU());
        splash_->applyScaleY(1.2f * refV());
        splash_->applyHidden(true);
    }
    if (TiqImage* shimmer = addLayoutPicture("Water_Animation_Big_1.png", kRiverAt.x, kRiverAt.y, 3)) {
        shimmer->applyFlipY(true);
        shimmer->applyAlpha(50);
        if (platform::ActionInterval* waves = TiqFrameAnimation::applyFrame(0.3f, frames("Water_Animation_Big_%d.png", 1, 8)))
            shimmer->applyAction(TiqRepeatForever::applyRepeatForever(waves));
    }
}

void MouseGame::addRingAndArrow() {
    arrow_ = addLayoutPicture("arrow.png", kRiverAt.x, kRiverAt.y, 5);
    addLayoutPicture("woter.png", kRiverAt.x, kRiverAt.y, 2);
    addLayoutPicture("tube_BIG.png", kRiverAt.x, kRiverAt.y, 1);
    ring_ = addLayoutPicture("swimming-tube.png", kRingAt.x, kRingAt.y, 5);
    // The ring returns here after each throw, and a swipe must end at this height or above it to
    // count.
    ringHome_ = ring_ ? ring_->position() : refPoint(kRingAt.x, kRingAt.y);
}

TiqImage* MouseGame::addMousePart(const char* file, float x, float y, int z) {
    TiqImage* part = addPicture(file, x, y, z, mouse_);
    if (part) part->applyScale(refS());
    return part;
}

// The layer's position is its lower-left corner; it mirrors about its middle, so that a mirrored
// mouse still covers x to x + 144 and the bank positions and foot offsets hold on both sides.
void MouseGame::addMouse() {
    // Alpha 0 makes the layer a clear holder; the parts added to it move and mirror with it.
    mouse_ = platform::LayerColor::create(platform::Color4B{25, 60, 60, 0}, kMouseSize * refU(), kMouseSize * refV());
    mouse_->ignoreAnchorPointForPosition(true);
    mouse_->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    mouse_->setPosition(rightBank_);
    addChild(mouse_, 5);

    body_ = addMousePart("sidebody.png", 64.689041f, 68.499046f, 1);
    hand_ = addMousePart("sidehend.png", 65.823936f, 67.445221f, 1);
    tail_ = addMousePart("sideTail.png", 78.794174f, 31.533882f, 0);
    if (tail_) tail_->applyAnchorPoint(0.5f, 0.3f);
    addMousePart("Mouse_face.png", 65.823936f, 65.49968f, 2);
    addMousePart("Mouse_eye_outpart_Left.png", 44.747307f, 105.383156f, 5);
    addMousePart("Mouse_eye_outpart_Right.png", 71.82267f, 106.383156f, 5);
    addMousePart("Mouse_ear.png", 65.823936f, 66.47245f, 0);
    addMousePart("Mouse_whitepart_Left.png", 44.747307f, 105.383156f, 4);
    addMousePart("Mouse_whitepart_Right.png", 71, 106.383156f, 4);
    addMousePart("Mouse_eye.png", 44.747307f, 105.383156f, 4);
    addMousePart("Mouse_eye.png", 71.82267f, 106.383156f, 4);
    expression_ = addMousePart("Mouse_confus.png", 55.772007f, 84.468651f, 4);
    eyes_ = addMousePart("Mouse_Eyeani_0.png", 57.717545f, 106.436989f, 6);

    // Not a child of the mouse: its position is in the same space as the ring's box, so isOnRing()
    // can compare them directly. In return update() has to carry it along each frame. Its
    // lower-left anchor makes the position itself the tested point.
    footMarker_ = addPicture("mouse_touch.png", 20, -10, 10);
    if (footMarker_) {
        footMarker_->applyAlpha(0);
        footMarker_->applyScale(refS());
        footMarker_->applyAnchorPoint(0, 0);
    }
}

void MouseGame::addPanelsAndLabels() {
    addLayoutPicture("button.png", 130, 130, 3);
    addLayoutPicture("button.png", 920, 130, 3);
    addLayoutPicture("time1.png", 900, 570, 3);
    addLayoutPicture("time2.png", 900, 570, 3);
    const platform::Vec2 scale(refU(), refV());
    levelLabel_ = HudLabel(this, numbered(PlainLevelBoard::levelFormat(language_), MOUSE_LEVEL_NO), kFont,
                           kHudFontSize, {128, 133}, {130, 135}, 4, scale);
    scoreLabel_ = HudLabel(this, "00", kFont, kHudFontSize, {918, 130}, {920, 132}, 4, scale);
    timeLabel_ = HudLabel(this, "60", kFont, kHudFontSize, {900, 570}, {902, 572}, 4, scale);
}

void MouseGame::addRain() {
    rain_ = platform::ParticleSystem::create("RainParticles.plist");
    if (!rain_) return;
    // The rain must not fall from the start; StartRainDrops() sets it going if this play has rain.
    rain_->stopSystem();
    rain_->setScaleX(refU());
    rain_->setScaleY(refV());
    const platform::Size window = platform::Director::shared().winSize();
    rain_->setPosition(window.width / 2 + 300 * refU(), window.height + 10 * refV());
    addChild(rain_, 3);
}

// One play in five has rain: from 10 to 40 s after creation until 40 to 60 s.
void MouseGame::decideRain() {
    willRain_ = platform::Random::next() % 5 == 4;
    if (!willRain_) return;
    // The latest start and the earliest stop are both 40 s, so the stop is never due before the
    // start.
    TiqTimer::TiqScheduleOnce(this, &MouseGame::StartRainDrops,
                              10.0f + static_cast<float>(platform::Random::next() % 31));
    TiqTimer::TiqScheduleOnce(this, &MouseGame::StopRainDrops,
                              40.0f + static_cast<float>(platform::Random::next() % 21));
}

void MouseGame::setUpMovingArrow() {
    for (TiqImage* node : {arrow_, ring_}) {
        if (!node) continue;
        // Scaling the ring also shrinks the box isOnRing() tests, while the margins there stay the
        // same. A ring 200 units wide leaves 140 to land on; at a ringScale of 0.5 it leaves only
        // 40.
        node->applyScaleX(level_.ringScale * refU());
        node->applyScaleY(level_.ringScale * refV());
    }
    TiqTimer::TiqSchedule(this, &MouseGame::MoveIndicator, level_.arrowPeriod);
}

// [SECTION] Arrow

void MouseGame::SetIndicator() {
    // Gives an x between 290 and 740 reference units. A timer calls for it on levels where the
    // arrow moves; on the others land() and fall() do, once per jump.
    if (arrow_) arrow_->applyPositionX((290 + 450 * randomUnit()) * refU());
}

void MouseGame::MoveIndicator(float) { SetIndicator(); }

// [SECTION] Touches

void MouseGame::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 point = touchPoint(touches.front());
    // Recorded before anything else can take the touch, so that touchesEnded() measures from this
    // touch and not from an earlier one.
    touchLocation_ = swipeStart_ = point;
    if (touchCornerShortcuts(point)) return;
    touchPlainLevelBoard<MouseGame>(board_, point, MOUSE_LEVEL_NO);
}

void MouseGame::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchLocation_ = touchPoint(touches.front());
}

void MouseGame::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = swipeEnd_ = touchPoint(touches.front());
    if (isValidSwipe()) launch();
}

bool MouseGame::isValidSwipe() const {
    // A swipe counts if it starts on the ring, the ring is at rest, it is long enough and it
    // doesn't end below the ring's home. The first test also fails for a null ring, which is what
    // lets the second one, and launch(), use ring_ unchecked.
    return contains(ring_, swipeStart_) && ring_->numberOfRunningActions() == 0 &&
           swipeStart_.distance(swipeEnd_) > kMinSwipe * refV() && swipeEnd_.y >= ringHome_.y;
}

void MouseGame::launch() {
    const float arrowX = arrow_ ? arrow_->positionX() : kRiverAt.x * refU();
    const float arrowY = arrow_ ? arrow_->positionY() : kRiverAt.y * refV();
    // Only the x of the swipe's end aims the ring; its height is always the arrow's. The 1.3 s
    // wait outlasts the 1.2 s of bobbing, so the ring has settled before it goes home. The whole
    // trip takes 2.1 s, during which isValidSwipe() refuses another throw.
    ring_->applyAction(TiqSequence::applySequence(
        platform::EaseExponentialOut::create(TiqMoveTo::applyMove(0.4f, swipeEnd_.x + GetSwipeVariation(), arrowY)),
        TiqCallFunc::create(this, &MouseGame::InWaterAnimation), TiqDelayTime::applyDelayTime(1.3f),
        TiqMoveTo::applyMove(0.4f, ringHome_.x, ringHome_.y), nullptr));
    // Makes up for the foot's place on a mirrored mouse. With update()'s offsets the foot comes
    // down 10 units right of the arrow when mirrored (-70 + 80) and 5 left of it when not (-30 +
    // 25).
    const float k = mouse_->scaleX() == -1 ? -70.0f : -30.0f;
    // The jump lasts as long as the ring's move, 0.4 s, so both arrive together. The 5 units above
    // the arrow's height matter because isOnRing() wants the foot above the ring's middle.
    mouse_->runAction(TiqJumpTo::applyJump(0.4f, arrowX + k * refU(), arrowY + 5 * refV(), 100 * refV(), 1));
    // An action of the layer, not a timer: the judgment still comes when the time runs out meanwhile
    // and every timer is gone.
    runAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(kJudgeSeconds),
                                         TiqCallFunc::create(this, &MouseGame::CheckCollide), nullptr));
}

// [SECTION] Jump

float MouseGame::GetSwipeVariation() const {
    // The error is centred on zero: a spread of 40 shifts the ring by up to 20 units either way. A
    // spread of zero or less gives an exact throw.
    const float spread = level_.swipeSpread;
    if (spread <= 0) return 0;
    return (randomUnit() * spread - spread / 2) * refU();
}

void MouseGame::InWaterAnimation() {
    for (platform::Node* node : {static_cast<platform::Node*>(ring_), static_cast<platform::Node*>(mouse_)}) {
        if (!node) continue;
        // Up 3 units and down again in 0.3 s, four times. The reverse cancels each rise, so
        // neither node ends up displaced. Ring and mouse each need an action of their own.
        platform::ActionInterval* bob = TiqMoveBy::applyMove(0.15f, 0, 3 * refV());
        node->runAction(TiqRepeat::applyRepeat(
            TiqSequence::applySequence(bob, static_cast<platform::FiniteTimeAction*>(bob->reverse()), nullptr), 4));
    }
}

bool MouseGame::isOnRing() const {
    if (!footMarker_ || !ring_) return false;
    const platform::Vec2 foot = footMarker_->position();
    const platform::Rect box = ring_->boundingBox();
    // With the ring's box from x = 400 to 600 at scale 1, the foot must be strictly between 430
    // and 570, in the upper half and more than 10 units below the top.
    return foot.x > box.minX() + 30 * refU() && foot.x < box.maxX() - 30 * refU() && foot.y > box.midY() &&
           foot.y < box.maxY() - 10 * refV();
}

void MouseGame::CheckCollide() {
    Mouse_Front_View();
    if (isOnRing())
        land();
    else
        fall();
    TiqTimer::TiqScheduleOnce(this, &MouseGame::NormalExpression, 1.0f);
}

void MouseGame::land() {
    ++score_;
    scoreLabel_.setString(std::to_string(score_));
    // The mouse rides the ring for 1.2 s, then turns side-on before it leaps to the bank.
    mouse_->runAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(1.2f),
                                                 TiqCallFunc::create(this, &MouseGame::Mouse_Side_View),
                                                 TiqCallFunc::create(this, &MouseGame::ResetMouse), nullptr));
    if (!level_.arrowMoves()) SetIndicator();
    HappyExpression();
    PlayAppriciationSound();
}

void MouseGame::fall() {
    if (splash_) {
        const float dx = mouse_->scaleX() == 1 ? 60.0f : 100.0f;
        splash_->applyPosition(mouse_->positionX() + dx * refU(), mouse_->positionY() + 35 * refV());
        // Four pictures at 0.07 s, three times over, show the splash for 0.84 s before it is
        // hidden again.
        platform::ActionInterval* drops = TiqFrameAnimation::applyFrame(0.07f, frames("Water_Animation_%d.png", 1, 4));
        splash_->applyAction(TiqSequence::applySequence(TiqShow::create(), TiqRepeat::applyRepeat(drops, 3),
                                                        TiqHide::create(), nullptr));
    }
    // Sinks 30 units in 0.3 s and waits 0.6 s, then goes on to the next bank just as after a
    // landing.
    mouse_->runAction(TiqSequence::applySequence(
        TiqMoveTo::applyMove(0.3f, mouse_->positionX(), mouse_->positionY() - 30 * refV()),
        TiqDelayTime::applyDelayTime(0.6f), TiqCallFunc::create(this, &MouseGame::Mouse_Side_View),
        TiqCallFunc::create(this, &MouseGame::ResetMouse), nullptr));
    SadExpression();
    if (!level_.arrowMoves()) SetIndicator();
    TiqSound::playEffect("rat fall in water.ogg");
    PlayDepriciationSound();
}

void MouseGame::ResetMouse() {
    // The x scale must be exactly 1 or -1, as launch(), fall() and update() compare it for
    // equality too. With any other value the mouse stays where it is.
    const float facing = mouse_->scaleX();
    if (facing != 1 && facing != -1) return;
    // The mouse starts on the right bank at scale 1, so its first reset goes left and sets -1; the
    // next goes right and sets 1 again.
    const platform::Vec2 bank = facing == 1 ? leftBank_ : rightBank_;
    // The zero-length scaling comes last, so the mouse turns round only once it has reached the
    // bank.
    mouse_->runAction(TiqSequence::applySequence(TiqJumpTo::applyJump(0.4f, bank.x, bank.y, 100, 1),
                                                 TiqScaleTo::applyScale(0, -facing, 1), nullptr));
}

void MouseGame::setBodyPictures(const char* body, const char* hand, const char* tail) {
    if (body_) body_->imageChange(body);
    if (hand_) hand_->imageChange(hand);
    if (tail_) tail_->imageChange(tail);
}

void MouseGame::Mouse_Side_View() { setBodyPictures("sidebody.png", "sidehend.png", "sideTail.png"); }

void MouseGame::Mouse_Front_View() { setBodyPictures("Body_front.png", "Hand_front.png", "Tail_front.png"); }

// [SECTION] Expressions

void MouseGame::showFace(const char* expression, const char* eyes) {
    // An endless blink may still be running on the eyes and would replace the picture set below.
    for (TiqImage* part : {expression_, eyes_})
        if (part) part->stopAllActions();
    if (expression_) expression_->imageChange(expression);
    if (eyes_) eyes_->imageChange(eyes);
}

void MouseGame::HappyExpression() { showFace("Mouse_happy.png", "Mouse_Eyeani_0.png"); }

void MouseGame::SadExpression() { showFace("Mouse_sad.png", "Mouse_Eyeani_4.png"); }

void MouseGame::NormalExpression(float) {
    showFace("Mouse_normal.png", "Mouse_Eyeani_0.png");
    if (!eyes_) return;
    // Opens and closes through nine pictures, 0.9 s in all. The pause before it is drawn once per
    // call, so the blinks keep one rhythm until the face next changes.
    platform::ActionInterval* blink = TiqFrameAnimation::applyFrame(0.1f, frames("Mouse_Eyeani_%d.png", 0, 4, true));
    if (!blink) return;
    eyes_->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(1 + 4 * randomUnit()), blink, nullptr)));
}

// [SECTION] Rain

void MouseGame::StartRainDrops(float) {
    if (rain_) rain_->resetSystem();
}

void MouseGame::StopRainDrops(float) {
    if (rain_) rain_->stopSystem();
}

// [SECTION] Every frame

void MouseGame::update(float) {
    if (footMarker_) {
        const bool mirrored = mouse_->scaleX() == -1;
        footMarker_->applyFlipX(mirrored);
        // 25 and 80 units find the foot on a plain and on a mirrored mouse; launch() depends on
        // the same two numbers.
        footMarker_->applyPosition(mouse_->positionX() + (mirrored ? 80.0f : 25.0f) * refU(), mouse_->positionY());
    }
    // A cloud wholly past the left edge re-enters from beyond the right one, at its old height and
    // still drifting.
    for (TiqImage* cloud : clouds_)
        if (cloud && cloud->boundingBox().maxX() < 0) cloud->applyPositionX((1200 + 600 * randomUnit()) * refU());
}

// [SECTION] Clock, board and voices

void MouseGame::StartTimer(float) {
    // Zero is shown for a full second before the play ends: with 2 left, the ticks show 1, then 0,
    // and the third calls endPlay().
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        timeLabel_.setString(std::to_string(secondsLeft_));
        return;
    }
    endPlay();
}

void MouseGame::endPlay() {
    levelCompleted_ = score_ >= MouseLevel::pointsToComplete(MOUSE_LEVEL_NO);
    ended_ = true;
    // Ends the clock as well, which would otherwise call endPlay() again a second later and put up
    // another board.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    mouse_->stopAllActions();
    if (ring_) {
        ring_->stopAllActions();
        // With the ring out of reach no new swipe is valid, and a jump still waiting for its
        // judgment counts as a fall, so the score stays as it was judged above.
        ring_->applyPosition(kParkedPoints, kParkedPoints);
    }
    Create_LevelComplete();
}

void MouseGame::Create_LevelComplete() {
    if (levelCompleted_) replayFinishParticle(finishParticle_);
    // Kept because touchesBegan() hands later touches to this board.
    board_ = showPlainLevelBoard(levelCompleted_, language_);
}

void MouseGame::PlayAppriciationSound() {
    playPraiseLocked({"yes yes.ogg", "very nice.ogg", "good going.ogg", "you doing good keep going.ogg"});
}

void MouseGame::PlayDepriciationSound() {
    // fall() calls for this voice straight after its own water sound.
    playEncouragementLocked(
        {"be careful.ogg", "better luck next time.ogg", "oh you fell down in the water.ogg", "ops.ogg"});
}
