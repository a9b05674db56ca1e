/*
 * Runs one basketball match: init builds the world, hoops, readouts and flyers, and after that the
 * layer lives on frame updates, touches and timers. A throw is a chain in which each step starts
 * the next: touchesBegan grabs, throwBall releases, fun_Ball_Down_Move waits for the flight's
 * peak, fun_checkball_out waits until the ball is low, and fun_generateBall retires it and
 * supplies another. Meanwhile update moves the bodies, copies them to the sprites and tests the
 * sprites' boxes for goals and bonuses. ballReady_, holding_ and matchOver_ gate these paths, and
 * endMatch passes the goals to the board.
 */
#include "games/basketball/Basketball1.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "menus/BestScore.h"
#include "menus/CaptionLanguage.h"
#include "menus/CountUpScoreBoard.h"
#include "menus/GameRegistry.h"
#include "menus/SceneLoopingEffects.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqTimer.h"

namespace {

// Reference units unless said otherwise.
constexpr platform::Vec2 kBallStart{512, 125};
// Four units wide and centred on the ball's x of 512, so the waiting ball balances on it.
constexpr platform::Vec2 kRestFrom{510, 80}, kRestTo{514, 80};
constexpr float kCeiling = 968;
constexpr float kLeftRimX = 452, kRightRimX = 572;
constexpr float kHoldCeiling = 264;  // a dragged ball that rises this high is thrown
constexpr float kHoldFloor = 80;     // a finger that drops this low throws the ball
constexpr float kBallOut = 250;      // a falling ball this low ends the throw
constexpr float kSlideLeft = 10, kSlideRight = 1015;
constexpr float kFirstBallDamping = 0.01f, kLaterBallDamping = 0.05f;
constexpr platform::Vec2 kTimerAt{963, 575};
constexpr float kGoalCaptionEnd = 148;
constexpr float kParkedAway = -10000;
// Balls of finished throws are removed once this far below the screen (points).
constexpr float kFinishedBallDepth = -400;
// Indexed by hoop, these interleave with kFrontNetZ. A ball falling over hoop 1 gets 10: in front
// of hoop 0's front net at 9, behind hoop 1's at 11, and in front of the back nets, which are all
// at 7. Changing one table means changing the other.
constexpr std::array<int, 3> kFallingZ = {8, 10, 12};
constexpr std::array<int, 3> kFrontNetZ = {9, 11, 13};
constexpr float kStartVocalDelay = 1.7f, kBirdVoiceDelay = 0.8f, kNextBallDelay = 0.1f;

// Designated initialisers must keep the order in which the struct declares its fields. The
// trailing space separates the caption from the counter that follows it.
const char* goalCaption(int language) {
    return CaptionLanguage::pick({.zh = "進球: ",
                                  .fr = "Buts : ",
                                  .es = "Goles: ",
                                  .ru = "Голы: ",
                                  .ja = "ゴール: ",
                                  .ar = "أهداف: ",
                                  .en = "Goal: "},
                                 language);
}

const char* goalPopupText(int language) {
    return CaptionLanguage::pick({.zh = "進球!",
                                  .fr = "But !",
                                  .es = "¡Gol!",
                                  .ru = "Гол!",
                                  .ja = "ゴール!",
                                  .ar = "هدف!",
                                  .en = "Goal"},
                                 language);
}

CountUpScoreBoard::Look boardLook(int language) {
    CountUpScoreBoard::Look look;
    look.ownCaption = CaptionLanguage::pick({.zh = "你的 \n 進球",
                                             .fr = "Tes \n buts",
                                             .es = "Tus \n goles",
                                             .ru = "Твои \n голы",
                                             .ja = "きみの \n ゴール",
                                             .ar = "أهدافك",
                                             .en = "Your \n Goal"},
                                            language);
    look.bestCaption = CaptionLanguage::pick({.zh = "最佳 \n 進球",
                                              .fr = "Record \n de buts",
                                              .es = "Mejor \n marca",
                                              .ru = "Рекорд \n голов",
                                              .ja = "ベスト \n ゴール",
                                              .ar = "أفضل \n نتيجة",
                                              .en = "Best \n Goal"},
                                             language);
    return look;
}

}  // namespace

// [SECTION] Creation

bool Basketball1::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Read before addHud and fun_Create_Lev_Comp, which choose their captions by it.
    language_ = CaptionLanguage::currentKey();

    createWorld();
    addScenery();
    for (int i = 0; i < kHoopCount; ++i) addHoop(i);
    addHud();
    TiqTimer::TiqSchedule(this, &Basketball1::fun_Timer, 1.0f);
    fun_Create_Lev_Comp();
    addFlyers();
    addParticles();
    TiqTimer::TiqScheduleOnce(this, &Basketball1::fun_StartSound, 0.2f);
    // The random part is drawn once, so the interval between clock flights stays the same for the
    // whole match: a draw of 0.4 gives 22 seconds each time.
    TiqTimer::TiqSchedule(this, &Basketball1::fun_TimeMovement, 20 + 5 * randomUnit());
    addSettingsOverlay();
    if (finishParticle_) addChild(finishParticle_, kFinishParticleZ);
    addCornerShortcuts(GameRegistry::nextInChain(GameId::Basketball), 1.5f);
    TiqTimer::TiqScheduleUpdate(this);
    return true;
}

void Basketball1::createWorld() {
    const platform::Size window = platform::Director::shared().winSize();
    world_.createWalls(window.width, kCeiling * refV());
    world_.createBallRest(refPoint(kRestFrom.x, kRestFrom.y), refPoint(kRestTo.x, kRestTo.y));
    createBall(kFirstBallDamping);
    // The sprite is created far off screen and would stay there until the first syncSprites, so
    // the opening ball is placed by hand. Later balls get their place from the next update.
    if (ballSprite_) ballSprite_->setPosition(refPoint(kBallStart.x, kBallStart.y));
}

// Overwrites ball_ and ballSprite_, so a caller that replaces a ball must store the old pair
// first, as fun_generateBall does in finishedBalls_.
void Basketball1::createBall(float angularDamping) {
    ballSprite_ = addPicture("basketball.png", kParkedAway, kParkedAway, kBallZ);
    const float width = ballSprite_ ? ballSprite_->contentSize().width : 0;
    if (ballSprite_) ballSprite_->applyScale(refS());
    // The radius comes from the picture's unscaled width: a picture 80 wide gives 40 reference
    // units, turned into points by refU.
    ball_ = world_.createBall(refPoint(kBallStart.x, kBallStart.y), width / 2 * refU(), angularDamping);
    world_.carry(ball_, ballSprite_, true);
}

void Basketball1::addScenery() {
    addLayoutPicture("basket_sky.png", 512, 613, 1);
    if (TiqImage* sun = addPicture("basket_sun.png", 312 + 355 * randomUnit(), 608 + 86 * randomUnit(), 2))
        sun->applyScale(refS());
    fun_setCloud();
    addLayoutPicture("basket_Background.png", 512, 384, 5);
}

void Basketball1::fun_setCloud() { addClouds("basket_clouds%d.png", 3); }

// Needs the index both for the hoop's look and for its front net's layer. Each rim is a body of
// its own, 120 units from the other, and the gap between them is what the ball falls through.
void Basketball1::addHoop(int index) {
    BasketHoop& hoop = hoops_[static_cast<std::size_t>(index)];
    hoop.setLook(BasketHoop::look(index));
    const float row = hoop.look().row;
    hoop.rail = addLayoutPicture("basket_pipe.png", 512, row, 6);
    if (hoop.rail) hoop.rail->applyRotation(0.65f);
    // The two nets have mirrored anchors, 0.1 and 0.9 across, so each picture is pinned near its
    // outer edge to its own rim and reaches inwards. Carrying a net moves this anchor, and a
    // rotation turns the net about it.
    hoop.backNet = addLayoutPicture("Ball-Net.-Down.png", kLeftRimX, row, 7);
    if (hoop.backNet) hoop.backNet->applyAnchorPoint(0.1f, 0.63f);
    hoop.frontNet =
        addLayoutPicture("Ball-Net.-up.png", kRightRimX, row, kFrontNetZ[static_cast<std::size_t>(index)]);
    if (hoop.frontNet) hoop.frontNet->applyAnchorPoint(0.9f, 0.63f);
    // The nets follow their rims but keep their own rotation: the top net's wobble turns it.
    hoop.leftRim = world_.createRim(refPoint(kLeftRimX, row), refU());
    world_.carry(hoop.leftRim, hoop.backNet, false);
    hoop.rightRim = world_.createRim(refPoint(kRightRimX, row), refU());
    world_.carry(hoop.rightRim, hoop.frontNet, false);
    for (TiqImage** sensor : {&hoop.lowerSensor, &hoop.upperSensor}) {
        *sensor = addLayoutPicture("demo_Touch.png", kLeftRimX, row, 50);
        if (*sensor) (*sensor)->applyHidden(true);
    }
    // Both sensors were created at the left rim only as a starting point; this gives them their
    // real places, and checkGoals repeats it as the hoop moves.
    hoop.placeSensors(refU(), refV());
}

platform::Label* Basketball1::addLabel(const char* text, const char* font, float size, float x, float y,
                                       int z) {
    platform::Label* label = platform::Label::create(text, font, size);
    if (!label) return nullptr;
    label->setPosition(refPoint(x, y));
    label->setScale(refS());
    label->setColor(platform::Color3B::black());
    addChild(label, z);
    return label;
}

void Basketball1::addHud() {
    goalPopup_ = platform::Label::create(goalPopupText(language_), "CHEESEBU_1", 30);
    if (goalPopup_) {
        goalPopup_->setPosition(kParkedAway, kParkedAway);
        goalPopup_->setScaleX(refU() * 0.5f);
        goalPopup_->setScaleY(refV() * 0.5f);
        goalPopup_->setVisible(false);
        addChild(goalPopup_, 20);
    }
    timerBackground_ = addPicture("timer_background.png", kTimerAt.x, kTimerAt.y, 20);
    if (timerBackground_) timerBackground_->applyScale(refS());
    // The text must match kMatchSeconds, because fun_Timer does not write the label until its
    // first tick.
    secondsLabel_ = addLabel("50", "CHEESEBU_1", 30, 963, 580, 23);
    if (TiqImage* front = addPicture("timer_foreground.png", kTimerAt.x, kTimerAt.y, 22))
        front->applyScale(refS());
    if (TiqImage* icon = addPicture("Goal_button.png", 119, 126, 20)) icon->applyScale(refS());
    // Ends where the counter begins, however long the caption is in the child's language.
    if (platform::Label* caption =
            addLabel(goalCaption(language_), "CHEESEBU_1", 40, kGoalCaptionEnd, 129, 21))
        caption->setAnchorPoint(platform::Vec2(1, 0.5f));
    // The leading zero lasts until the first goal: showGoals writes the plain number, so one goal
    // shows as 1.
    goalCounter_ = addLabel("00", "Arial", 30, 165, 128, 22);
}

void Basketball1::fun_Create_Lev_Comp() {
    board_ = CountUpScoreBoard::build(*this, boardLook(language_),
                                      platform::menuSelector(&Basketball1::fun_btnHomeAction),
                                      platform::menuSelector(&Basketball1::fun_btnreplayAction));
    // Shows the best of earlier matches; endMatch replaces it only when this match beats it.
    if (board_) board_->setBest(BestScore::read(BestScore::kBasketball));
}

void Basketball1::addFlyers() {
    clock_ = addPicture("Basket_Timer.png", kParkedAway, kParkedAway, 15);
    if (clock_) clock_->applyScale(refS());
    bird_ = addPicture("basket_bird1.png", kParkedAway, kParkedAway, 16);
    if (bird_) {
        bird_->applyScaleX(refU());
        bird_->applyScaleY(refV());
    }
    TiqTimer::TiqSchedule(this, &Basketball1::fun_BirdFly, 25 + 10 * randomUnit());
}

void Basketball1::addParticles() {
    sparkle_ = platform::ParticleSystem::create("new_Frog_Small_Particle.plist");
    if (sparkle_) {
        sparkle_->setPosition(refPoint(kTimerAt.x, kTimerAt.y));
        sparkle_->setScale(refS());
        // Kept silent until checkClock restarts it on a hit.
        sparkle_->stopSystem();
        addChild(sparkle_, 50);
    }
    finishParticle_ = createFinishParticle();
}

void Basketball1::fun_btnHomeAction(platform::Ref*) {
    playButtonClick();
    presentTitle();
}

void Basketball1::fun_btnreplayAction(platform::Ref*) {
    playButtonClick();
    // No counter or flag is reset here: a replay relies on getting a new layer whose members start
    // from their initial values.
    presentFresh<Basketball1>();
}

// [SECTION] Per frame

void Basketball1::update(float dt) {
    // The order matters: goals and bonuses are judged by sprite boxes, so the bodies must move
    // first and the sprites must follow them before any check. This goes on after the match ends,
    // so a ball in flight finishes its fall.
    world_.advance(dt);
    world_.syncSprites();
    slideHoops();
    checkGoals();
    checkClock();
    checkBird();
    wobbleTopNet();
    dropFinishedBalls();
}

void Basketball1::slideHoops() {
    for (const BasketHoop& hoop : hoops_) hoop.slide(kSlideLeft * refU(), kSlideRight * refU());
}

// Compares boxes only and ignores visibility, so a hidden node can still be hit. That is why a
// used clock is moved far away as well as hidden. A true result also proves that the node is not
// null.
bool Basketball1::ballMeets(const platform::Node* node) const {
    return ballSprite_ && node && ballSprite_->boundingBox().intersectsRect(node->boundingBox());
}

void Basketball1::checkGoals() {
    const platform::Rect ball = ballSprite_ ? ballSprite_->boundingBox() : platform::Rect{};
    for (BasketHoop& hoop : hoops_) {
        // A sliding hoop has moved since the last frame, so its sensors must catch up before the
        // ball is tested against them.
        hoop.placeSensors(refU(), refV());
        if (ballSprite_ && hoop.followBall(ball, fallingAboveHoop_)) scoreGoal(hoop);
    }
}

void Basketball1::scoreGoal(BasketHoop& hoop) {
    // startSliding stands first so that it runs for every goal. With the sound flag first, hoops
    // scored in later would never be told to slide once the sound had started.
    if (hoop.startSliding() && !hoopSoundStarted_) {
        hoopSoundStarted_ = true;
        playLoopingEffect("basket movements.ogg");
    }
    scoredThisThrow_ = true;
    // Every goal made while the match runs counts, the one in its last second too.
    if (!matchOver_) {
        ++goals_;
        showGoals();
    }
    hoop.bounceNet(refU(), refV());
    if (hoop.lowerSensor) showGoalPopup(hoop.lowerSensor->position());
}

void Basketball1::showGoalPopup(platform::Vec2 at) {
    if (!goalPopup_) return;
    // The whole animation takes 0.8 seconds. Without this, a second goal within that time would be
    // hidden early by the first goal's closing hide.
    goalPopup_->stopAllActions();
    goalPopup_->setPosition(at);
    // Each pop-up grows from the same size, not from where the last one ended.
    goalPopup_->setScaleX(refU() * 0.5f);
    goalPopup_->setScaleY(refV() * 0.5f);
    goalPopup_->runAction(TiqSequence::applySequence(
        TiqShow::create(),
        TiqSpawn::applySpawn(TiqScaleTo::applyScale(0.5f, 1.2f * refU(), 1.2f * refV()),
                             TiqMoveTo::applyMove(0.5f, at.x, at.y + 100 * refV()), nullptr),
        TiqDelayTime::applyDelayTime(0.3f), TiqHide::create(), nullptr));
}

void Basketball1::showGoals() {
    if (goalCounter_) goalCounter_->setString(std::to_string(goals_));
}

// Bonuses count while the match runs: behind the board they would change what it no longer shows.
void Basketball1::checkClock() {
    if (!clockHittable_ || matchOver_ || !ballMeets(clock_)) return;
    // The ball overlaps the clock for several frames, and this makes the hit count once.
    // fun_generateBall sets it again, so each throw can earn the bonus once.
    clockHittable_ = false;
    clock_->stopAllActions();
    const platform::Vec2 timer =
        timerBackground_ ? timerBackground_->position() : refPoint(kTimerAt.x, kTimerAt.y);
    clock_->applyAction(
        TiqSequence::applySequence(TiqMoveTo::applyMove(0.1f, timer.x, timer.y), TiqHide::create(),
                                   TiqMoveTo::applyMove(0, kParkedAway, kParkedAway), nullptr));
    // The label normally shows one more than secondsLeft_, as fun_Timer writes before it counts
    // down. With 30 on show the field holds 29, so a hit displays 34, and the next tick shows 34
    // again.
    secondsLeft_ += kClockBonusSeconds;
    if (secondsLabel_) secondsLabel_->setString(std::to_string(secondsLeft_));
    if (sparkle_) {
        sparkle_->stopAllActions();
        sparkle_->resetSystem();
    }
}

void Basketball1::checkBird() {
    if (!birdHittable_ || matchOver_ || !ballMeets(bird_)) return;
    birdHittable_ = false;
    TiqSound::stopEffect(birdVoiceId_);
    birdVoiceId_ = TiqSound::playEffect("bird hit by ball.ogg");
    // Ends the flapping along with the flight, and the bird shoots straight up out of reach until
    // fun_BirdFly places it anew.
    bird_->stopAllActions();
    bird_->applyAction(TiqMoveTo::applyMove(0.2f, bird_->positionX(), 10000 * refV()));
    // scoredThisThrow_ is left alone: a throw that hits the bird but misses the hoops still ends
    // with a voice from the missed list.
    goals_ += kBirdBonusGoals;
    showGoals();
}

void Basketball1::wobbleTopNet() {
    const b2Fixture* ball = BasketWorld::fixtureOf(ball_);
    BasketHoop& top = hoops_[0];
    // Fixtures are compared by pointer. While the ball and the rims share the passing group no
    // contact arises between them, so the net wobbles only for a ball on its way down. Returning
    // at the first match gives one wobble per frame even when both rims are touched.
    for (const MyContact& contact : world_.contacts().contacts())
        if (contact.joins(ball, BasketWorld::fixtureOf(top.leftRim)) ||
            contact.joins(ball, BasketWorld::fixtureOf(top.rightRim))) {
            top.wobble();
            return;
        }
}

void Basketball1::dropFinishedBalls() {
    std::erase_if(finishedBalls_, [this](const Ball& old) {
        if (BasketWorld::positionOf(old.body).y > kFinishedBallDepth) return false;
        // The world must forget the sprite before the scene removes it, or syncSprites would go on
        // moving a node that is gone.
        world_.drop(old.body);
        if (old.sprite) old.sprite->removeFromParent();
        return true;
    });
}

// [SECTION] Touches

void Basketball1::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 point = touchPoint(touches.front());
    if (touchCornerShortcuts(point)) return;
    // grab comes last because it changes the world: it moves the ball and creates the joint. The
    // earlier tests turn away a second finger during a drag and touches between a throw and the
    // next ball.
    if (!ballReady_ || holding_ || !world_.grab(ball_, point)) return;
    holding_ = true;
}

void Basketball1::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (touches.empty() || !holding_) return;
    const platform::Vec2 point = touchPoint(touches.front());
    // The first limit is on the ball, the second on the finger. With refV at 1, a ball at 270 is
    // thrown even if the finger is still down, and so is a ball at 150 once the finger sinks to
    // 80.
    if (BasketWorld::positionOf(ball_).y < kHoldCeiling * refV() && point.y > kHoldFloor * refV())
        world_.dragTo(point);
    else
        throwBall();
}

void Basketball1::touchesEnded(const std::vector<platform::Touch*>& touches) {
    // Lifting the finger after touchesMoved has already thrown the ball does nothing, since
    // throwBall cleared holding_.
    if (!touches.empty() && holding_ && world_.isHolding()) throwBall();
}

void Basketball1::throwBall() {
    TiqSound::playEffect("basket ball.ogg");
    holding_ = false;
    ballReady_ = false;
    world_.letGo();
    // With the rest gone, a weak throw drops past the starting place and ends like any other;
    // fun_generateBall puts the rest back.
    world_.destroyBallRest();
    // Both heights start at the release point, so a ball let go without upward speed counts as
    // falling as soon as it is lower.
    previousHeight_ = currentHeight_ = BasketWorld::positionOf(ball_).y;
    TiqTimer::TiqSchedule(this, &Basketball1::fun_Ball_Down_Move);
}

// [SECTION] Ball cycle

void Basketball1::setRimsGroup(std::int16_t group) {
    for (const BasketHoop& hoop : hoops_) {
        BasketWorld::setGroup(hoop.leftRim, group);
        BasketWorld::setGroup(hoop.rightRim, group);
    }
}

void Basketball1::fun_Ball_Down_Move(float) {
    const float height = BasketWorld::positionOf(ball_).y;
    // Equal heights count as still rising. For 300, 340, 340, 335 the fall begins at 335.
    if (height >= currentHeight_) {
        previousHeight_ = currentHeight_;
        currentHeight_ = height;
        return;
    }
    // Searches from hoop 0, the top one, and stops at the first hoop whose rim lies below the
    // ball. When the ball peaked under every rim, nothing is found: it stays in front of the nets
    // and fallingAboveHoop_ remains false.
    for (int i = 0; i < kHoopCount; ++i) {
        if (height <= hoops_[static_cast<std::size_t>(i)].rimHeight()) continue;
        if (ballSprite_) reorderChild(ballSprite_, kFallingZ[static_cast<std::size_t>(i)]);
        fallingAboveHoop_ = true;
        break;
    }
    // Until now the ball passed through the rims on its way up. Ball and rims must change
    // together, as Box2D applies the group rule only when both fixtures carry the same group.
    BasketWorld::setGroup(ball_, BasketWorld::kSolidGroup);
    setRimsGroup(BasketWorld::kSolidGroup);
    TiqTimer::TiqUnschedule(this, &Basketball1::fun_Ball_Down_Move);
    TiqTimer::TiqSchedule(this, &Basketball1::fun_checkball_out);
}

void Basketball1::fun_checkball_out(float) {
    // The limit is far above the start height of 125, so even a throw that hardly left the start
    // gets here and ends.
    if (BasketWorld::positionOf(ball_).y >= kBallOut * refV()) return;
    BasketWorld::setGroup(ball_, BasketWorld::kPassingGroup);
    TiqTimer::TiqUnschedule(this, &Basketball1::fun_checkball_out);
    // Must be read before fun_generateBall clears it for the next throw.
    if (scoredThisThrow_)
        fun_Sound_Playing_Good();
    else
        fun_Sound_Playing_Bad();
    TiqTimer::TiqScheduleOnce(this, &Basketball1::fun_generateBall, kNextBallDelay);
}

void Basketball1::fun_generateBall(float) {
    scoredThisThrow_ = false;
    fallingAboveHoop_ = false;
    for (BasketHoop& hoop : hoops_) hoop.rearm();
    clockHittable_ = birdHittable_ = true;
    // Rims turn passable again before the new ball exists, so that it can rise through them.
    setRimsGroup(BasketWorld::kPassingGroup);
    world_.createBallRest(refPoint(kRestFrom.x, kRestFrom.y), refPoint(kRestTo.x, kRestTo.y));
    // The finished ball is still falling: it must not land on the new rest beside the new ball.
    BasketWorld::letFall(ball_);
    // Stored before createBall overwrites both pointers; from here dropFinishedBalls owns the
    // removal of the pair.
    finishedBalls_.push_back({ball_, ballSprite_});
    createBall(kLaterBallDamping);
    ballReady_ = true;
}

// [SECTION] Bonuses and voices

void Basketball1::fun_TimeMovement(float) {
    if (!clockVoiceSaid_) {
        clockVoiceSaid_ = true;
        TiqSound::playEffect("basket_Tap on the clock.ogg");
    }
    if (!clock_) return;
    constexpr std::array<float, 3> kRows = {659, 509, 359};
    const float row = kRows[platform::Random::next() % 3] * refV();
    clock_->stopAllActions();
    // Starts and ends beyond the screen's sides: 1900 units in 4 seconds, or 475 a second. The
    // show in the sequence is needed because a clock hit earlier was left hidden.
    clock_->setPosition(-500 * refU(), row);
    clock_->applyAction(
        TiqSequence::applySequence(TiqShow::create(), TiqMoveTo::applyMove(4, 1400 * refU(), row), nullptr));
}

void Basketball1::fun_BirdFly(float) {
    if (bird_) {
        // A flight starts from a still bird: the last flight's endless flapping would pile up.
        bird_->stopAllActions();
        if (platform::ActionInterval* flap = TiqFrameAnimation::applyFrame(
                0.2f,
                TiqArray::ofNames({"basket_bird2.png", "basket_bird3.png", "basket_bird4.png", "basket_bird1.png"})))
            bird_->applyAction(TiqRepeatForever::applyRepeatForever(flap));
        const float fromY = (500 + 200 * randomUnit()) * refV();
        const float toY = (500 + 200 * randomUnit()) * refV();
        bird_->setPosition(1100 * refU(), fromY);
        // Runs beside the flapping as an action of its own; in one sequence the endless flapping
        // would never let the flight begin. Different start and end heights make the path slant.
        bird_->applyAction(TiqMoveTo::applyMove(5, -500 * refU(), toY));
    }
    if (!birdVoiceSaid_) {
        birdVoiceSaid_ = true;
        TiqSound::playEffect("Tap on bird and your goal will increase.ogg");
    }
    TiqTimer::TiqScheduleOnce(this, &Basketball1::fun_Sound_Bird_OneTime, kBirdVoiceDelay);
}

void Basketball1::fun_Sound_Bird_OneTime(float) {
    // checkBird keeps its hit sound in the same id, so the bird's arrival and its hit cut each
    // other off instead of overlapping.
    TiqSound::stopEffect(birdVoiceId_);
    birdVoiceId_ = TiqSound::playEffect("when bird comes in screen.ogg");
}

void Basketball1::fun_StartSound(float) {
    TiqSound::playEffect("Go Go go.ogg");
    TiqTimer::TiqScheduleOnce(this, &Basketball1::fun_StartVocal, kStartVocalDelay);
}

void Basketball1::fun_StartVocal(float) { TiqSound::playEffect("Tap the ball & throw it in the basket.ogg"); }

void Basketball1::fun_Sound_Playing_Good() {
    // Shares voiceId_ with the voices for a miss, so that a new verdict can replace the last one
    // whichever list it came from.
    playRandomVoiceReplacing(
        {"good job.ogg", "good.ogg", "Great.ogg", "Hurray.ogg", "Nicely Done.ogg", "What an aim.ogg"},
        voiceId_);
}

void Basketball1::fun_Sound_Playing_Bad() {
    playRandomVoiceReplacing(
        {"Ahaa you missed it.ogg", "faster.ogg", "Oops.ogg", "hey you need to make the goal.ogg"}, voiceId_);
}

// [SECTION] Match timer

void Basketball1::fun_Timer(float) {
    // Writes first, then counts down. Starting from 50 without bonuses, the first tick shows 50
    // and leaves 49; the 51st shows 0, reaches -1 and ends the match.
    if (secondsLabel_) secondsLabel_->setString(std::to_string(secondsLeft_));
    if (--secondsLeft_ < 0) endMatch();
}

void Basketball1::endMatch() {
    // Set first, as update and the ball timers keep running: from here goals, clock and bird no
    // longer change the totals the board is about to show.
    matchOver_ = true;
    setTouchEnabled(false);
    // A ball still held stays where it is: no throw, no sound behind the board.
    if (holding_) {
        world_.letGo();
        holding_ = false;
    }
    // Stops the countdown, so endMatch runs once.
    TiqTimer::TiqUnschedule(this, &Basketball1::fun_Timer);
    stopAllActions();
    fun_Hide_Settings();
    SceneLoopingEffects::of(this)->stopAll();
    replayFinishParticle(finishParticle_);
    if (!board_) return;
    board_->show();
    // Without a goal there is nothing to count up and no best to offer; the board keeps the value
    // read at the start.
    if (goals_ < 1) return;
    board_->countUp(0, goals_);
    // Offered before the count-up ends, so that leaving at once cannot lose a new best.
    if (BestScore::offer(BestScore::kBasketball, goals_)) board_->setBest(goals_);
}
