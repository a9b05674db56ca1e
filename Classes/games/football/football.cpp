/*
 * Builds the penalty scene in init and then runs on touches and timers. A swipe ends in
 * touchesEnded, where kick turns the lift point into an angle, FootballKick supplies the row and
 * runKick sets keeper and ball moving. Touch stays off until settoch; meanwhile checkgoal judges
 * the ball and rendomfootball puts out a new one and resets the keeper's layer, the target and the
 * banners. fun_Timer counts down beside all this until endPlay stops every timer and shows the
 * board. Layout constants are reference units, turned into points by refPoint, refU and refV.
 */
#include "games/football/football.h"

#include <cmath>
#include <initializer_list>

#include "games/football/FootballKick.h"
#include "menus/BestScore.h"
#include "menus/CaptionLanguage.h"
#include "menus/CountUpScoreBoard.h"
#include "menus/GameRegistry.h"
#include "menus/SettingButtons.h"
#include "platform/base/Random.h"
#include "platform/input/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqCallFunc.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqTimer.h"

namespace {

// penaltySpot in the header repeats these numbers as the origin of the swipe angle, so both have
// to change together.
constexpr platform::Vec2 kSpot{512, 150};
constexpr platform::Vec2 kKeeperHome{512, 466};
constexpr float kTargetV = 570;
// Indexed by place minus one. rendomfootball draws a place from 1 to 8, so the table needs exactly
// eight entries.
constexpr std::array<float, football::kTargetPlaces> kTargetU = {230, 580, 500, 384, 210, 650, 720, 800};
// The ball follows the finger only inside this box (reference units, bounds included).
constexpr platform::Rect kDragBox{{560, 140}, {20, 40}};
// Already in points, not reference units: far enough off the picture that a parked ball is out of
// play.
constexpr float kParkedPoints = 14000;
constexpr int kBallZ = 7;
constexpr int kKeeperZ = 6;
constexpr int kKeeperScoredZ = 10;
constexpr float kHopSeconds = 0.5f;
// Equal to kHopSeconds, so the ball is judged as its first hop lands. If one changes, the other
// has to follow, or the test is made with the ball in mid-flight or already on its way to the next
// hop.
constexpr float kJudgeDelay = 0.5f;
constexpr float kTouchBackDelay = 2.7f;
constexpr float kNextBallDelay = 2.8f;
constexpr float kShortcutFadeSeconds = 1.5f;
constexpr float kRadiansToDegrees = 57.29578f;

// A null on either side counts as no contact. Bounding boxes are in the parent's space, so the
// test holds only for nodes with the same parent; those compared here are children of the layer.
bool meets(const platform::Node* a, const platform::Node* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

CountUpScoreBoard::Look boardLook(int language) {
    CountUpScoreBoard::Look look;
    look.ownCaption = CaptionLanguage::pick(
        {.es = "su \n meta", .ru = "ваш \n цель", .ja = "あなたの \n 目標", .en = "Your \n Goal"}, language);
    look.bestCaption = CaptionLanguage::pick(
        {.es = "mejor \n meta", .ru = "лучший \n цель", .ja = "ベスト \n 目標", .en = "Best \n Goal"}, language);
    look.bestCaptionFont = "";
    return look;
}

}  // namespace

// The place is not checked and must be 1 to 8: 1 gives 230, 5 gives 210, 8 gives 800.
float football::targetPlaceU(int place) { return kTargetU[static_cast<std::size_t>(place - 1)]; }

// [SECTION] Creation

bool football::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    // Must come before fun_Create_Lev_Comp, which reads language_ for the board's captions.
    language_ = CaptionLanguage::currentKey();

    addScenery();
    addKeeper();
    // An invisible twin of target_ at the same spot. checkgoal tests the ball against this one, so
    // both must always be moved together.
    hiddenTarget_ = addLayoutPicture("footballtarget.png", 210, kTargetV, 0);
    if (hiddenTarget_) hiddenTarget_->applyHidden(true);
    ball_ = addBall();
    addHud();
    fun_Create_Lev_Comp();
    addSettingsOverlay();
    endStars_ = addStars("ANimalParticle_LevelFinish1.plist", 0, 0, 80);
    addCornerShortcuts(GameRegistry::nextInChain(GameId::PenguinFootball), kShortcutFadeSeconds);

    // The first second is without touch, until fun_TouchOn runs.
    setTouchEnabled(false);
    TiqTimer::TiqScheduleOnce(this, &football::fun_TouchOn, 1.0f);
    TiqTimer::TiqSchedule(this, &football::jellyexp, 1.5f);
    TiqTimer::TiqSchedule(this, &football::fun_Timer, kClockSeconds);
    TiqTimer::TiqScheduleOnce(this, &football::fun_Start_Sound, 0.5f);
    return true;
}

void football::addScenery() {
    addLayoutPicture("Football_sky.png", 512, 613, 1);
    addLayoutPicture("Football_Background.png", 512, 384, 4);
    fun_setCloud();
    const float sunU = 312 + static_cast<float>(platform::Random::unit()) * 355;
    const float sunV = 608 + static_cast<float>(platform::Random::unit()) * 86;
    addLayoutPicture("Football_sun.png", sunU, sunV, 3);
    net_ = addLayoutPicture("big_foot-ball-net.png", 512, 568, 5);
    // 210 is the u of place 5, the value targetPlace_ starts with.
    target_ = addLayoutPicture("footballtarget.png", 210, kTargetV, 5);
    addLayoutPicture("footballside.png", 72, 428, 0);
    addLayoutPicture("footballside.png", 947, 428, 0);
}

void football::fun_setCloud() { addClouds("Football_clouds%d.png", 2); }

void football::addKeeper() {
    keeper_ = addLayoutPicture("footballjellyHappy.png", kKeeperHome.x, kKeeperHome.y, kKeeperZ);
    if (!keeper_) return;
    const platform::Size size = keeper_->contentSize();
    // The parts are children of the keeper: they move, turn and scale with it, so their own scale
    // stays 1. Their places are fractions of its content size; the eyes, for example, sit at 1 /
    // 2.5 = 0.4 and 1 / 1.65 = 0.61 of the width.
    auto part = [&](const char* file, float x, float y) {
        TiqImage* image = TiqImage::imageAdd(keeper_, file, x, y);
        if (image) image->applyScale(1);
        return image;
    };
    part("pangvin_eye_White.png", size.width / 2, size.height / 2);
    part("pangvin_eye.png", size.width / 2.5f, size.height / 1.4f);
    part("pangvin_eye.png", size.width / 1.65f, size.height / 1.4f);
    startBlinking(part("pangvin_eyeAnim1.png", size.width / 2, size.height / 2));
}

void football::startBlinking(TiqImage* blink) {
    if (!blink) return;
    // The last frame is the picture the part starts with, so the eyes rest on it during the 2 s
    // pause.
    platform::ActionInterval* frames = TiqFrameAnimation::applyFrame(
        0.1f, TiqArray::ofNames({"pangvin_eyeAnim2.png", "pangvin_eyeAnim3.png", "pangvin_eyeAnim4.png", "pangvin_eyeAnim1.png"}));
    if (!frames) return;
    blink->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(2), frames, nullptr)));
}

TiqImage* football::addBall() {
    TiqImage* ball = addPicture("football.png", kSpot.x, kSpot.y, kBallZ);
    if (!ball) return nullptr;
    // addPicture leaves the scale to the caller; refS is one factor for both axes and keeps the
    // ball round.
    ball->applyScale(refS());
    ball->applyTag(ballTag_);
    return ball;
}

platform::Label* football::addLabel(const char* text, const char* font, float size, float resize, float x, float y,
                                    int z, platform::Color3B colour, float scale) {
    platform::Label* label = platform::Label::create(text, font, size);
    if (!label) return nullptr;
    // A positive resize replaces the size the label was created with, so GOAL is made at 150 and
    // then set to 100. Zero keeps the first size.
    if (resize > 0) label->setFontSize(resize);
    label->setColor(colour);
    label->setPosition(refPoint(x, y));
    label->setScale(scale);
    addChild(label, z);
    return label;
}

void football::addHud() {
    constexpr platform::Color3B kBlack{0, 0, 0};
    addLayoutPicture("Football_button.png", 119, 126, 20);
    addLabel("Goal :", "CHEESEBU_1", 30, 20, 95, 129, 20, kBlack, refS());
    scoreLabel_ = addLabel("0", "Arial", 30, 0, 165, 128, 21, kBlack, refS());
    // Both banners start at scale 0 and are therefore invisible; showBanner and hideBanners work
    // through the scale alone.
    goalBanner_ = addLabel("GOAL", "CHEESEBU_1", 150, 100, 512, 315, 8, {0, 0, 255}, 0);
    missBanner_ = addLabel("MISSED IT", "CHEESEBU_1", 150, 100, 512, 550, 10, {255, 0, 0}, 0);
    if (TiqImage* back = addPicture("timer_background.png", 943, 580, 20)) back->applyScale(refS());
    clockLabel_ = addLabel("60", "CHEESEBU_1", 30, 0, 943, 580, 23, kBlack, refS());
    if (TiqImage* front = addPicture("timer_foreground.png", 943, 575, 22)) front->applyScale(refS());
    goalStars_ = addStars("SimpleTAskFinishStars2.plist", 512, 550, 50);
}

platform::ParticleSystem* football::addStars(const char* file, float x, float y, int z) {
    platform::ParticleSystem* stars = platform::ParticleSystem::create(file);
    if (!stars) return nullptr;
    stars->setPosition(refPoint(x, y));
    stars->setScaleX(refU());
    stars->setScaleY(refV());
    // Stopped at once, so that no stars appear until resetSystem is called for a goal or the end
    // of play.
    stars->stopSystem();
    addChild(stars, z);
    return stars;
}

void football::fun_Create_Lev_Comp() {
    board_ = CountUpScoreBoard::build(*this, boardLook(language_), platform::menuSelector(&football::fun_btnHomeAction),
                                      platform::menuSelector(&football::fun_btnreplayAction));
    if (board_) board_->setBest(BestScore::read(BestScore::kPenguinFootball));
}

void football::fun_TouchOn(float) {
    if (!playOver_) setTouchEnabled(true);
}

void football::fun_Start_Sound(float) { TiqSound::playEffect("hey you need to make the goal.ogg"); }

// [SECTION] Timers

void football::jellyexp(float) {
    static constexpr std::array<const char*, 3> kFaces = {"footballjellyNormal.png", "footballjellySad.png",
                                                          "footballjellyHappy.png"};
    // keeperFace_ is the face to show next, not the one on show. The keeper is built happy with
    // the index at 0, so the first tick shows normal, the second sad and the third happy again.
    if (keeper_) keeper_->imageChange(kFaces[static_cast<std::size_t>(keeperFace_)]);
    keeperFace_ = (keeperFace_ + 1) % static_cast<int>(kFaces.size());
}

void football::fun_Timer(float) {
    // Shown before it is lowered, so the first tick writes 60 and the 60th writes 1. The 61st
    // writes 0, takes timeLeft_ to -1 and ends play, after 61 * 1.2 = 73.2 s.
    if (clockLabel_) clockLabel_->setString(std::to_string(timeLeft_));
    --timeLeft_;
    if (timeLeft_ < 0) endPlay();
}

// Counts frames and has no part in scoring. It runs only between the first move of a held ball and
// the lift, and kick uses the count to decide whether the ball flies.
void football::goal(float) { ++dragFrames_; }

// [SECTION] Touches and the kick

void football::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = touchPoint(touches.front());
    // Only the first touch is looked at. A touch that misses the ball leaves ballHeld_ false, and
    // its moves and lift then cause no kick.
    if (ball_ && ball_->boundingBox().containsPoint(touchLocation_)) ballHeld_ = true;
    touchCornerShortcuts(touchLocation_);
}

void football::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = touchPoint(touches.front());
    if (!ballHeld_) return;
    // The flag keeps the timer from being scheduled again on every move; kick clears it for the
    // next drag. A tap without a move never starts the timer, so its count stays 0.
    if (!dragTimerStarted_) {
        TiqTimer::TiqSchedule(this, &football::goal);
        dragTimerStarted_ = true;
    }
    const platform::Rect box{refPoint(kDragBox.origin.x, kDragBox.origin.y),
                             {kDragBox.size.width * refU(), kDragBox.size.height * refV()}};
    const platform::Vec2 p = touchLocation_;
    const bool inBox = p.x >= box.minX() && p.x <= box.maxX() && p.y >= box.minY() && p.y <= box.maxY();
    // Outside the box the ball stays where it last was, but the finger may go on: the kick is
    // aimed by the lift point, not by the ball.
    if (inBox && ball_) ball_->setPosition(p);
}

void football::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = touchPoint(touches.front());
    // kick reads dragFrames_, so the count may be cleared only after it.
    if (ballHeld_) kick(touchLocation_);
    TiqTimer::TiqUnschedule(this, &football::goal);
    dragFrames_ = 0;
}

float football::changingAngleAccordingToCoordinateSystem1(platform::Vec2, platform::Vec2, float angle) {
    // atan2 gives -180 to 180 degrees, while the table runs from 0 to 360: -90 becomes 270 and 63
    // stays 63. A tiny negative angle can round to exactly 360, which the last row includes.
    return angle >= -180 && angle < 0 ? angle + 360 : angle;
}

void football::kick(platform::Vec2 at) {
    TiqSound::playEffect("kick.ogg");
    // Prevents a second kick while this one is running; settoch allows touch again.
    setTouchEnabled(false);
    // A tap or a drag of more than 200 frames gives no flight, but the code below still runs, so
    // the ball is replaced and play goes on.
    if (dragFrames_ >= 1 && dragFrames_ <= kMaxDragFrames) {
        const platform::Vec2 spot = penaltySpot();
        // Measured from the penalty spot, even if the ball was dragged off it. A lift 100 points
        // right of and 200 above the spot gives about 63.4 degrees and so row 11.
        const float angle = std::atan2(at.y - spot.y, at.x - spot.x) * kRadiansToDegrees;
        const int row = FootballKick::rowFor(changingAngleAccordingToCoordinateSystem1(spot, at, angle));
        if (row > 0) {
            lastKickRow_ = row;
            runKick(FootballKick::row(row));
        }
    }
    // Scheduled for every kick, flown or not; without it and settoch the game would stay without a
    // fresh ball and without touch.
    TiqTimer::TiqScheduleOnce(this, &football::rendomfootball, kNextBallDelay);
    dragTimerStarted_ = false;
    // Clears the ball away even when no flight was started. The longest flight, four hops of 0.5 s
    // and a rest of 0.5 s, is over after 2.5 s, so the wait of 2.6 s does not cut it short.
    if (ball_)
        ball_->applyAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(2.6f), TiqHide::create(),
            TiqMoveTo::applyMove(1, kParkedPoints, ball_->positionY()), nullptr));
    TiqTimer::TiqScheduleOnce(this, &football::settoch, kTouchBackDelay);
    ballHeld_ = false;
}

void football::runKick(const FootballKick& row) {
    diveKeeper(row);
    flyBall(row);
    // Rows that are not judged, such as kicks far to the left or backwards, end with neither
    // banner nor voice.
    if (row.judged) TiqTimer::TiqScheduleOnce(this, &football::checkgoal, kJudgeDelay);
}

// The first move and the dive start together from the same angle and place, so the dive alone
// decides where the keeper lands; running only the dive keeps a relative turn from adding up.
void football::diveKeeper(const FootballKick& row) {
    if (!keeper_) return;
    const platform::Vec2 dive = refPoint(row.dive.position.x, row.dive.position.y);
    // The dive takes 0.3 s, so the keeper is in place when checkgoal looks at 0.5 s.
    keeper_->applyAction(TiqSpawn::applySpawn(TiqRotateTo::applyRotate(0.3f, row.dive.rotateBy),
                                              TiqMoveTo::applyMove(0.3f, dive.x, dive.y), nullptr));
    const platform::Vec2 home = refPoint(kKeeperHome.x, kKeeperHome.y);
    // Runs beside the dive and waits it out. At 2.5 s the keeper turns upright in no time and then
    // slides home, arriving at 3 s.
    keeper_->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(2.5f),
                                                    TiqRotateTo::applyRotate(0, row.returnRotation),
                                                    TiqMoveTo::applyMove(0.5f, home.x, home.y), nullptr));
}

void football::flyBall(const FootballKick& row) {
    if (!ball_) return;
    std::vector<platform::FiniteTimeAction*> steps;
    // hopCount is the limit, not the array's size: rows with fewer than four hops leave zeroed
    // entries that would send the ball to the corner.
    for (std::size_t i = 0; i < row.hopCount; ++i) {
        const FootballKick::Hop& hop = row.hops[i];
        const platform::Vec2 to = refPoint(hop.to.x, hop.to.y);
        // The hop's height is a distance, not a place, so it is scaled by refV alone instead of
        // going through refPoint.
        platform::ActionInterval* jump = TiqJumpTo::applyJump(kHopSeconds, to.x, to.y, hop.height * refV(), 1);
        platform::ActionInterval* spin = TiqRotateTo::applyRotate(kHopSeconds, 360);
        if (i == 0) {
            // Only the first hop shrinks the ball, to half size, as it flies away from the player;
            // later hops keep that size. The sound step behind it plays on landing, 0.5 s after
            // the kick.
            steps.push_back(TiqSpawn::applySpawn(jump, TiqScaleTo::applyScale(kHopSeconds, refS() / 2), spin, nullptr));
            steps.push_back(TiqCallFunc::create(this, &football::fun_ballFall));
        } else {
            steps.push_back(TiqSpawn::applySpawn(jump, spin, nullptr));
        }
    }
    steps.push_back(TiqDelayTime::applyDelayTime(0.5f));
    steps.push_back(TiqHide::create());
    steps.push_back(TiqMoveTo::applyMove(1, kParkedPoints, kParkedPoints));
    ball_->applyAction(TiqSequence::applyWithList(steps));
}

// [SECTION] Judging and the next ball

void football::checkgoal(float) {
    // Must be tested before the net and the keeper, since the target hangs in front of the net and
    // a ball on it can touch all of them.
    if (meets(ball_, hiddenTarget_)) {
        // A goal counts until play ends, also while the clock shows its last second.
        if (!playOver_) ++goals_;
        // Lifts the keeper from 6 to 10, above the ball at 7 and the goal banner at 8;
        // rendomfootball puts it back.
        if (keeper_) reorderChild(keeper_, kKeeperScoredZ);
        fun_Sound_Playing_Good();
        if (scoreLabel_) scoreLabel_->setString(std::to_string(goals_));
        showBanner(goalBanner_);
        if (goalStars_) {
            goalStars_->stopSystem();
            goalStars_->resetSystem();
        }
        return;
    }
    // A ball that touches none of the three gets no banner and no voice.
    if (meets(ball_, keeper_) || meets(ball_, net_)) {
        fun_Sound_Playing_Bad();
        showBanner(missBanner_);
    }
}

void football::showBanner(platform::Label* banner) {
    if (banner) banner->runAction(TiqScaleTo::applyScale(0.1f, refU(), refV()));
}

void football::fun_ballFall() {
    TiqSound::playEffect("penguin.ogg");
    TiqSound::playEffect("ball fall.ogg");
}

void football::rendomfootball(float) {
    // The kicked ball is hidden far away by now; the new one takes its place.
    if (ball_) ball_->removeFromParentAndCleanup(true);
    // Raised before addBall, which stamps the new ball with it, so each ball has its own tag.
    ++ballTag_;
    ball_ = addBall();
    if (keeper_) reorderChild(keeper_, kKeeperZ);
    // The lowest three bits give 0 to 7, and adding one gives places 1 to 8, each from the same
    // number of random values. The same place may come twice running.
    targetPlace_ = static_cast<int>(platform::Random::next() & 7u) + 1;
    const float u = targetPlaceU(targetPlace_) * refU();
    for (TiqImage* mark : {target_, hiddenTarget_})
        if (mark) mark->setPosition(u, kTargetV * refV());
    hideBanners();
}

void football::hideBanners() {
    // Which banner is up is not recorded, so both are shrunk; for the one already at 0 nothing
    // changes.
    for (platform::Label* banner : {goalBanner_, missBanner_})
        if (banner) banner->runAction(TiqScaleTo::applyScale(0.1f, 0));
}

void football::settoch(float) {
    if (!playOver_) setTouchEnabled(true);
}

void football::fun_Sound_Playing_Good() {
    playRandomVoiceReplacing({"aha.ogg", "good job.ogg", "keep going .ogg", "you doing nice.ogg"}, praiseVoiceId_);
}

void football::fun_Sound_Playing_Bad() {
    playRandomVoiceReplacing({"be quicker next time.ogg", "best luck for the next time.ogg",
                              "better luck next time.ogg", "oh ops.ogg"},
                             encouragementVoiceId_);
}

// [SECTION] End of play and the board

void football::endPlay() {
    // Set first, since the goal count and the calls that switch touch on depend on it.
    playOver_ = true;
    setTouchEnabled(false);
    ballHeld_ = false;
    // Stops the clock, so play ends only once, and drops a pending checkgoal, settoch and
    // rendomfootball: a ball kicked less than half a second before the end is no longer judged.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    if (endStars_) {
        endStars_->stopSystem();
        endStars_->resetSystem();
    }
    fun_Hide_Settings();
    if (board_) board_->show();
    // Without a goal the board is shown but nothing is counted up, stored or spoken.
    if (goals_ < 1) return;
    fun_Display_Score();
    // Stored before the board shows it, so that leaving at once cannot lose a new best.
    if (BestScore::offer(BestScore::kPenguinFootball, goals_)) {
        TiqSound::playEffect("so many goals.ogg");
        if (board_) board_->setBest(goals_);
    } else {
        TiqSound::playEffect("you did't score more goals.ogg");
    }
}

void football::fun_Display_Score() {
    if (board_) board_->countUp(0, goals_);
}

void football::fun_btnHomeAction(platform::Ref*) {
    playButtonClick();
    presentHub();
}

void football::fun_btnreplayAction(platform::Ref*) {
    playButtonClick();
    // Replay builds a whole new scene, so goals, clock and ball tag start from their initial
    // values and need no reset here.
    TiqNavigation::presentView(scene());
}
