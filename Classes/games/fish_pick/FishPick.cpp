/*
 * Runs one level: creatures swim across the pond, holding the reel button lowers the ring, and
 * those the hit areas meet in time are caught. drawSending and sendCreature put creatures on the
 * layer under tags counted up per group. From the press until the ring is back up,
 * fun_CheckIntersect walks those tags and judge passes each catch to one of three handlers. A
 * caught fish fills its rainbow band through fun_Progress_Effect, which can complete the level,
 * while fun_Timer ends it when time runs out. Fish_Level carries the level from one scene to the
 * next.
 */
#include "games/fish_pick/FishPick.h"

#include <algorithm>
#include <string>

#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "platform/actions/RotateTo.h"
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
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kHudFont = "CHEESEBU_1";
// Also the interval of the sweep in fun_RemoveFish, so creatures are taken off at the same beat as
// they are sent.
constexpr float kSendSeconds = 3.0f;
constexpr float kAnnouncementDelay = 7.0f;
// A fish is taken off the layer once its x leaves this range (reference units).
constexpr float kPondLeft = -490, kPondRight = 1490;
// The ends lie 10 units outside the pond range and the starts 5 units inside it. A new creature
// therefore survives the next sweep, and one that has finished its swim is taken off.
constexpr float kRightSwimEnd = 1500, kLeftSwimEnd = -500;
constexpr float kRightSwimStart = -485, kLeftSwimStart = 1485;

// Call-back data: the announcement kinds and the colour groups, by address.
constexpr int kCrabKind = FishCreatureKind::kCrab;
constexpr int kStarfishKind = FishCreatureKind::kStarfish;
constexpr std::array<int, FishCreatureKind::kFishGroups> kGroupNumbers = {1, 2, 3, 4, 5};

// Where a caught fish of each colour flies to: the left end of the jump arc.
constexpr std::array<platform::Vec2, FishCreatureKind::kFishGroups> kFlightTargets = {
    {{-46, 394}, {-28, 395}, {-1, 392}, {44, 391}, {80, 390}}};

// Dividing by the largest 32-bit value lets the result reach 1 itself, so the ranges drawn with it
// include both ends.
float randomClosed() { return static_cast<float>(platform::Random::next() / 4294967295.0); }

// The call-back gets only a pointer and reads it up to seconds later, so pass constants with
// static storage, not a local. The const is cast away for the signature alone; the receivers read
// through a const pointer.
void* callbackData(const int& value) { return const_cast<int*>(&value); }

// Both turns go to a fixed angle, so the rocking stays between 5 and -5 degrees however long it
// repeats.
platform::ActionInterval* rocking() {
    return TiqRepeatForever::applyRepeatForever(TiqSequence::applySequence(
        platform::RotateTo::create(0.5f, 5), platform::RotateTo::create(0.5f, -5), nullptr));
}

}  // namespace

// [SECTION] Creation

bool FishPick::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    fun_Level();
    timeLeft_ = kStartSeconds;
    // Start and counter begin equal, which means an empty group. This must come before the first
    // fun_GenerateFish, which takes its tag from the counter.
    for (int group = 1; group <= FishCreatureKind::kGroups; ++group)
        tagCounters_[static_cast<std::size_t>(group - 1)] =
            groupStarts_[static_cast<std::size_t>(group - 1)] = FishCreatureKind::firstTag(group);
    // Read before the level plate is built, whose text depends on it.
    language_ = CaptionLanguage::currentKey();

    scenery_.buildBackdrop(*this);
    fun_setCloud();
    fun_SetCharacter();
    fun_SetStick();
    addReelButton();
    fun_SetRainbow();
    // Five creatures are sent at once so that the pond is not empty for the first three seconds.
    for (int i = 0; i < 5; ++i) fun_GenerateFish(0);
    TiqTimer::TiqSchedule(this, &FishPick::fun_GenerateFish, kSendSeconds);
    TiqTimer::TiqSchedule(this, &FishPick::fun_RemoveFish, kSendSeconds);
    addJumpArc();
    addBubbles();
    addClock();
    addLevelPlate();
    fun_Create_Lev_Comp();
    fun_WaveEffect();
    TiqTimer::TiqSchedule(this, &FishPick::fun_Timer, 1.0f);
    addSettingsOverlay();
    TiqTimer::TiqScheduleOnce(this, &FishPick::fun_StartSound, 1.0f);
    addFinishStars();
    setTouchEnabled(true);
    addCornerShortcuts(GameRegistry::nextInChain(GameId::FishPick), 1.5f);
    return true;
}

void FishPick::fun_Level() {
    // levelPlayed_ keeps this scene's level, because a failure sets Fish_Level back to 1 while a
    // caught fish may still be on its way.
    levelPlayed_ = Fish_Level;
    levelFactor_ = FishPickLevel::factor(Fish_Level);
}

void FishPick::fun_setCloud() { clouds_ = addClouds("Fish_clouds%d.png", 3); }

void FishPick::fun_SetCharacter() { scenery_.buildCat(*this); }

void FishPick::fun_SetStick() { reel_.build(*this); }

void FishPick::fun_SetRainbow() { rainbow_.build(*this); }

void FishPick::fun_WaveEffect() {
    scenery_.buildWaves(*this);
    TiqTimer::TiqSchedule(this, &FishPick::fun_WavePositionCheck, 0.5f);
}

void FishPick::fun_WavePositionCheck(float) { scenery_.restartWavesThatLeft(); }

void FishPick::fun_Create_Lev_Comp() { board_.build(*this); }

void FishPick::fun_StartSound(float) { TiqSound::playEffect("you need to pass the fish from the ring.ogg"); }

void FishPick::addReelButton() { reelButton_ = addLayoutPicture("fish_press_button.png", 943, 130, 30); }

void FishPick::addJumpArc() { jump_.build(*this); }

platform::ParticleSystem* FishPick::addParticles(const char* file, platform::Vec2 at, int z) {
    // A system that cannot be made gives null and nothing is added; the callers test for it before
    // scaling or stopping.
    platform::ParticleSystem* particles = platform::ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setPosition(at);
    addChild(particles, z);
    return particles;
}

void FishPick::addBubbles() {
    const char* files[] = {"Water_Small_bubble.plist", "Water_big_bubble.plist"};
    for (std::size_t i = 0; i < bubbles_.size(); ++i) {
        bubbles_[i] = addParticles(files[i], refPoint(512, 0), 25);
        if (!bubbles_[i]) continue;
        bubbles_[i]->setScale(refU());
        bubbles_[i]->setScaleX(refV());
    }
}

void FishPick::addClock() {
    clockBack_ = addPicture("timer_background.png", 963, 575, 50);
    if (clockBack_) clockBack_->applyScale(refS());
    clockLabel_ = platform::Label::create(std::to_string(kStartSeconds), kHudFont, 25);
    if (clockLabel_) {
        clockLabel_->setPosition(refPoint(963, 580));
        clockLabel_->setScale(refS());
        clockLabel_->setColor({0, 0, 0});
        addChild(clockLabel_, 53);
    }
    clockFront_ = addPicture("timer_foreground.png", 963, 575, 52);
    if (clockFront_) clockFront_->applyScale(refS());
    // The stars sit on the clock and above all its parts. They are stopped here and first burst
    // when a starfish reaches the clock, through fun_reset_Timerparticle.
    clockStars_ = addParticles("new_Frog_Small_Particle.plist",
                               clockBack_ ? clockBack_->position() : refPoint(963, 575), 60);
    if (clockStars_) {
        clockStars_->setScale(refS());
        clockStars_->stopSystem();
    }
}

void FishPick::addLevelPlate() {
    levelPlate_ = addLayoutPicture("fish_LEvel.png", 131, 130, 50);
    levelLabel_ = platform::Label::create("Level 1", kHudFont, 40);
    if (!levelLabel_) return;
    // Replaces the text given at creation with the level in the player's language.
    levelLabel_->setString(numbered(CaptionLanguage::levelFormat(language_), Fish_Level));
    levelLabel_->setPosition(refPoint(131, 135));
    levelLabel_->setScaleX(refU());
    levelLabel_->setScaleY(refV());
    addChild(levelLabel_, 51);
}

void FishPick::addFinishStars() {
    finishStars_ = addParticles("ANimalParticle_LevelFinish1.plist", {0, 0}, 80);
    if (!finishStars_) return;
    finishStars_->setScaleX(refU());
    finishStars_->setScaleY(refV());
    finishStars_->stopSystem();
}

// [SECTION] Creatures

FishPick::Sending FishPick::drawSending() {
    // All the chance of a sending is drawn here, so sendCreature does the same thing for the same
    // Sending.
    Sending sending;
    sending.kind = static_cast<int>(platform::Random::next() % FishCreatureKind::kCount);
    const FishCreatureKind& kind = FishCreatureKind::forDraw(sending.kind);
    switch (kind.way) {
        case FishCreatureKind::Way::Right:
            sending.swimsRight = true;
            break;
        case FishCreatureKind::Way::Left:
            sending.swimsRight = false;
            break;
        case FishCreatureKind::Way::Either:
            // Only the starfish comes here; its direction takes one more draw than the other kinds
            // need.
            sending.swimsRight = platform::Random::next() % 2 == 1;
            break;
    }
    sending.from = {sending.swimsRight ? kRightSwimStart : kLeftSwimStart, 100 + 230 * randomUnit()};
    // A crossing takes 20 to 40 seconds. From -485 to 1500 is 1985 units, so the speed lies
    // between about 50 and 99 units a second.
    sending.swimSeconds = 20 + 20 * randomClosed();
    sending.blinkWait = 2 + 8 * randomClosed();
    sending.frameSeconds = 0.08f + 0.22f * randomClosed();
    return sending;
}

void FishPick::fun_GenerateFish(float) { sendCreature(drawSending()); }

void FishPick::startBlink(TiqImage* eyes, float wait) {
    if (!eyes) return;
    // The eyes are a picture of closed lids laid over the creature: hidden for the wait, shown for
    // a tenth of a second, then hidden again.
    eyes->applyHidden(true);
    eyes->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(wait), TiqShow::create(),
                                   TiqDelayTime::applyDelayTime(0.1f), TiqHide::create(), nullptr)));
}

TiqImage* FishPick::sendCreature(const Sending& sending) {
    const FishCreatureKind& kind = FishCreatureKind::forDraw(sending.kind);
    TiqImage* creature = addLayoutPicture(kind.picture, sending.from.x, sending.from.y, kCreatureZ);
    if (!creature) return nullptr;
    int& counter = tagCounters_[static_cast<std::size_t>(kind.group - 1)];
    // Tags in a group rise by one and are not used twice, so the first fish of group 2 is 20000
    // and the next 20001. The scans rely on every live creature lying between groupStarts_ and the
    // counter.
    const int tag = counter++;
    creature->applyTag(tag);
    const float endX = sending.swimsRight ? kRightSwimEnd : kLeftSwimEnd;
    // Speed and end are kept in reference units for catchTimeThief, which has to work out the rest
    // of the swim. The lower bound on the time prevents a division by zero.
    creatures_[tag] = {.passed = 0,
                       .speed = std::abs(endX - sending.from.x) / std::max(sending.swimSeconds, 0.01f),
                       .swimEndX = endX};
    // The anchor goes to the leading edge, so that x is the head. judge compares this x with the
    // centre of a hit area.
    creature->applyAnchorPoint(sending.swimsRight ? 1.0f : 0.0f, 0.5f);
    platform::Action* swim = creature->applyAction(
        TiqMoveTo::applyMove(sending.swimSeconds, endX * refU(), sending.from.y * refV()));
    // The tag tells judge which way the creature swims, and lets catchTimeThief stop the swim
    // alone while the rocking goes on.
    if (swim) swim->setTag(sending.swimsRight ? kRightSwim : kLeftSwim);

    if (!kind.eyes.empty()) {
        const platform::Size size = creature->contentSize();
        // The blink runs on the child picture, so stopping the actions of the creature does not
        // stop it.
        startBlink(TiqImage::imageAdd(creature, kind.eyes, size.width / 2, size.height / 2),
                   sending.blinkWait);
    }
    if (kind.isFish()) {
        if (platform::ActionInterval* frames = TiqFrameAnimation::applyFrame(
                sending.frameSeconds, TiqArray::ofNames({kind.swimFrame(1), kind.swimFrame(2), kind.swimFrame(3)})))
            creature->applyAction(TiqRepeatForever::applyRepeatForever(frames));
    }
    if (kind.rocks) creature->applyAction(rocking());
    if (!kind.particle.empty())
        if (platform::ParticleSystem* particles = platform::ParticleSystem::create(kind.particle)) {
            const platform::Size size = creature->contentSize();
            particles->setPosition(size.width / 2, size.height / 2);
            creature->addChild(particles);
        }
    // This runs on the layer, not on the creature, so catching or removing the creature within the
    // seven seconds does not cancel it. Only crab and starfish are marked as announced, so
    // whatever is not a crab here is a starfish.
    if (kind.announced)
        runAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(kAnnouncementDelay),
            TiqCallFuncND::create(
                this, &FishPick::fun_Sound_Acc_Fish,
                callbackData(sending.kind == FishCreatureKind::kCrab ? kCrabKind : kStarfishKind)),
            nullptr));
    newestCreature_ = creature;
    return creature;
}

// Crabs, snakes and starfish go too: the pond keeps sending while the board is up, so anything
// left on the layer would pile up for as long as the scene runs.
void FishPick::fun_RemoveFish(float) {
    // Positions on the layer are scaled; dividing by this unit brings x back to the reference
    // units of the pond range.
    const float u = refU();
    for (int group = 1; group <= FishCreatureKind::kGroups; ++group) {
        const std::size_t g = static_cast<std::size_t>(group - 1);
        // The walk goes by tag and not over the layer's children, so removing one on the way does
        // not disturb it. Tags already gone are skipped.
        for (int tag = groupStarts_[g]; tag < tagCounters_[g]; ++tag) {
            platform::Node* fish = childByTag(tag);
            if (!fish) continue;
            const float x = fish->positionX() / u;
            // Caught fish and starfish are parked at x = -500 when their flight ends. That is
            // below -490, so this sweep takes them off as well.
            if (x >= kPondLeft && x <= kPondRight) continue;
            // Cleared before the removal, so that it does not go on pointing at a creature that
            // has left the layer.
            if (fish == newestCreature_) newestCreature_ = nullptr;
            removeChild(fish);
            creatures_.erase(tag);
        }
        // The scan of each frame starts at the oldest fish still swimming.
        while (groupStarts_[g] < tagCounters_[g] && !childByTag(groupStarts_[g])) ++groupStarts_[g];
    }
}

// The announcements belong to play: none once the level has ended.
void FishPick::fun_Sound_Acc_Fish(platform::Node*, void* kind) {
    if (gameOver_ || !kind) return;
    // A new announcement cuts off the one before, so two do not talk over each other.
    if (announcementVoice_ != 0) TiqSound::stopEffect(announcementVoice_);
    if (*static_cast<const int*>(kind) == FishCreatureKind::kCrab) {
        // The first crab of the scene gets the long explanation, later ones the short warning.
        announcementVoice_ = TiqSound::playEffect(
            crabAnnounced_ ? "watch there is a crab.ogg"
                           : "if you pass the crab from the ring your time will decrease.ogg");
        crabAnnounced_ = true;
        return;
    }
    announcementVoice_ = TiqSound::playEffect("aha the star fish.ogg");
}

int FishPick::passedFlag(int tag) const {
    // Looks the tag up without adding an entry. An unknown or swept tag reads as 0, the same as a
    // creature not judged yet.
    const auto found = creatures_.find(tag);
    return found == creatures_.end() ? 0 : found->second.passed;
}

// [SECTION] Touches and the reel

void FishPick::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 point = convertToNodeSpace(touches.front()->location());
    // The corner shortcuts come first; a touch they take does not reach the reel.
    if (touchCornerShortcuts(point)) return;
    // While the reel is held, a second finger on the button is ignored; otherwise another loop
    // would start and the first one's handle would be lost.
    if (reelButton_ && reelButton_->boundingBox().containsPoint(point) && !reelActive_) pressReel();
}

void FishPick::touchesEnded(const std::vector<platform::Touch*>&) { releaseReel(); }

void FishPick::touchesCancelled(const std::vector<platform::Touch*>&) { releaseReel(); }

void FishPick::pressReel() {
    // Owned by the scene, so that a shortcut taken with the button held leaves no reel turning.
    reelSound_ = playLoopingEffect("spining reel ( button press ).ogg");
    // Given no interval, the check runs every frame. It goes on after the release too, until the
    // ring is fully up, so a creature can still be caught on the way back.
    TiqTimer::TiqSchedule(this, &FishPick::fun_CheckIntersect);
    // A press during the way up ends the raising, or the two timers would pull the ring both ways.
    TiqTimer::TiqUnschedule(this, &FishPick::fun_TrigerBack);
    reelActive_ = true;
    // The first step is taken at once, so even a short tap moves the ring.
    fun_TrigerTimer(0);
    TiqTimer::TiqSchedule(this, &FishPick::fun_TrigerTimer, FishReel::kStepSeconds);
}

void FishPick::releaseReel() {
    // Runs for any touch that ends or is cancelled, also one that did not press the button.
    if (reelSound_ != 0) TiqSound::stopEffect(reelSound_);
    reelActive_ = false;
    reel_.stop();
    TiqTimer::TiqUnschedule(this, &FishPick::fun_TrigerTimer);
    // The first step up is taken at once. If the ring has no way left, this call ends the
    // schedule, the next line starts it again, and one step later it ends itself.
    fun_TrigerBack(0);
    TiqTimer::TiqSchedule(this, &FishPick::fun_TrigerBack, FishReel::kStepSeconds);
}

void FishPick::fun_TrigerTimer(float) { reel_.lower(); }

void FishPick::fun_TrigerBack(float) {
    // raise returns false when there is nothing left to raise. Only then do the raising and the
    // checks for creatures stop.
    if (reel_.raise()) return;
    TiqTimer::TiqUnschedule(this, &FishPick::fun_TrigerBack);
    TiqTimer::TiqUnschedule(this, &FishPick::fun_CheckIntersect);
}

// [SECTION] Judging and progress

void FishPick::fun_CheckIntersect(float) {
    for (int group = 1; group <= FishCreatureKind::kGroups; ++group) {
        const std::size_t g = static_cast<std::size_t>(group - 1);
        // Uses the same bounds as the sweep, so creatures swept from the front of a group cost
        // nothing here.
        for (int tag = groupStarts_[g]; tag < tagCounters_[g]; ++tag)
            if (auto* creature = dynamic_cast<TiqImage*>(childByTag(tag))) judge(creature, group);
    }
}

// A creature is judged on the hit area it meets first on its way: a right swimmer on the left one,
// a left swimmer on the right one. Its head (its x) still before the area's centre is a catch; past
// it, the ring came down on it from behind and it is missed.
void FishPick::judge(TiqImage* creature, int group) {
    Judged& judged = creatures_[creature->tag()];
    // One meeting settles a creature, caught or missed. Without this the check would judge it
    // again on the next frame, while it still overlaps the area.
    if (judged.passed != 0) return;
    const TiqImage* left = reel_.leftHitArea();
    const TiqImage* right = reel_.rightHitArea();
    const platform::Rect box = creature->boundingBox();
    const float x = creature->positionX();
    bool fromLeft = false;
    // The swim's tag is part of the test: a left swimmer touching the left area falls through to
    // the right-hand case. With the left area at x = 400, a head at 390 or exactly 400 is a catch
    // and one at 410 a miss.
    if (left && box.intersectsRect(left->boundingBox()) && creature->actionByTag(kRightSwim)) {
        fromLeft = true;
        if (x > left->positionX()) {
            judged.passed = 1;
            // Missing a fish brings a word of encouragement; a missed crab, snake or starfish
            // passes in silence.
            if (group <= FishCreatureKind::kFishGroups) fun_Sound_Playing_Bad();
            return;
        }
    } else if (right && box.intersectsRect(right->boundingBox()) && creature->actionByTag(kLeftSwim)) {
        if (x < right->positionX()) {
            judged.passed = 1;
            if (group <= FishCreatureKind::kFishGroups) fun_Sound_Playing_Bad();
            return;
        }
    } else {
        return;
    }
    // Set before the handler runs, so that each creature is counted once.
    judged.passed = 1;
    if (group <= FishCreatureKind::kFishGroups)
        catchFish(creature, group, fromLeft);
    else if (group == FishCreatureKind::kTimeThieves)
        catchTimeThief(creature, fromLeft);
    else
        catchTimeGiver(creature, fromLeft);
}

void FishPick::catchFish(TiqImage* fish, int group, bool fromLeft) {
    reorderChild(fish, kCaughtZ);
    // Ends the swim and the frame animation, which would otherwise pull against the flight to the
    // rainbow.
    fish->stopAllActions();
    const float u = refU(), v = refV();
    const float x = fish->positionX(), y = fish->positionY();
    const platform::Vec2 target = kFlightTargets[static_cast<std::size_t>(group - 1)];
    auto toRainbow = [&] {
        // The flight shrinks the fish to half height, the size of the jump fish on the arc, and
        // the positive width ends the mirroring done before it.
        return TiqSpawn::applySpawn(TiqMoveTo::applyMove(0.5f, target.x * u, target.y * v),
                                    TiqScaleTo::applyScale(0.3f, u, 0.5f * v), nullptr);
    };
    // Only one of the two branches runs, so each action goes into a single sequence. The band
    // fills when the flight is over, 0.8 seconds after a catch from the left and 1.1 from the
    // right. The last move parks the fish outside the pond for the next sweep.
    platform::FiniteTimeAction* landing[] = {
        TiqHide::create(),
        TiqCallFuncND::create(this, &FishPick::fun_Progress_Effect,
                              callbackData(kGroupNumbers[static_cast<std::size_t>(group - 1)])),
        TiqMoveTo::applyMove(0, -500 * u, 0)};
    if (fromLeft)
        fish->applyAction(TiqSequence::applySequence(TiqMoveTo::applyMove(0.3f, x + 300 * u, y - 10 * v),
                                                     TiqScaleTo::applyScale(0, -u, v), toRainbow(),
                                                     landing[0], landing[1], landing[2], nullptr));
    else
        fish->applyAction(TiqSequence::applySequence(
            TiqMoveTo::applyMove(0.3f, x - 450 * u, y - 10 * v), TiqScaleTo::applyScale(0, -u, v),
            TiqMoveTo::applyMove(0.3f, x - 100 * u, y), TiqScaleTo::applyScale(0, -u, v), toRainbow(),
            landing[0], landing[1], landing[2], nullptr));
    fun_Sound_Playing_Good();
}

// Taken through the ring, a crab or snake is flung 500 units on and swims on from there to the end
// of its way at its own pace (a second move beside its swim would be undone by the swim itself).
void FishPick::catchTimeThief(TiqImage* creature, bool fromLeft) {
    reorderChild(creature, kCaughtZ);
    const Judged judged = creatures_[creature->tag()];
    const float u = refU();
    const float flungX = creature->positionX() / u + (fromLeft ? 500.0f : -500.0f);
    const float y = creature->positionY();
    creature->stopActionByTag(fromLeft ? kRightSwim : kLeftSwim);
    // The time left at the creature's own speed: flung from 400 to 900 with its end at 1500 and a
    // speed of 80, it needs 600 / 80 = 7.5 seconds.
    const float rest = std::abs(judged.swimEndX - flungX) / std::max(judged.speed, 1.0f);
    platform::Action* swim = creature->applyAction(
        TiqSequence::applySequence(TiqMoveTo::applyMove(0.2f, flungX * u, y),
                                   TiqMoveTo::applyMove(rest, judged.swimEndX * u, y), nullptr));
    // The new sequence takes over the tag of the swim it replaces, so the creature still counts as
    // swimming that way.
    if (swim) swim->setTag(fromLeft ? kRightSwim : kLeftSwim);
    if (fromLeft) TiqSound::playEffect("fish_time decrease.ogg");
    changeTime(-5);
}

void FishPick::catchTimeGiver(TiqImage* starfish, bool fromLeft) {
    reorderChild(starfish, kCaughtZ);
    starfish->stopAllActions();
    const float u = refU();
    // The flight ends at the clock picture, or at the same place in the layout if that picture
    // could not be made.
    const platform::Vec2 clock = clockBack_ ? clockBack_->position() : refPoint(963, 575);
    starfish->applyAction(TiqSequence::applySequence(
        TiqMoveTo::applyMove(0.3f, starfish->positionX() + (fromLeft ? 200 : -200) * u,
                             starfish->positionY()),
        TiqMoveTo::applyMove(0.1f, clock.x, clock.y), TiqHide::create(),
        TiqCallFunc::create(this, &FishPick::fun_reset_Timerparticle), TiqMoveTo::applyMove(0, -500 * u, 0),
        nullptr));
    if (fromLeft) TiqSound::playEffect("time increase.ogg");
    // The ten seconds count from the catch, while the stars burst only when the starfish arrives
    // 0.4 seconds later.
    changeTime(10);
}

void FishPick::changeTime(int seconds) {
    if (gameOver_) return;
    // Time stops at 0: with 3 seconds left, a crab leaves 0 and not -2. The level then ends on the
    // next tick of fun_Timer, not here.
    timeLeft_ = std::max(0, timeLeft_ + seconds);
    if (clockLabel_) clockLabel_->setString(std::to_string(timeLeft_));
}

// The band fills and the level is looked at before the jump is heard: when the level goes on, the
// jump sound starts after the level check has stopped the sounds of the moment.
void FishPick::fun_Progress_Effect(platform::Node*, void* groupData) {
    // The last leap may still show its fish, so all are hidden before the new colour is shown.
    fun_HideAllProgressFish();
    const int group = groupData ? *static_cast<const int*>(groupData) : 0;
    if (group < 1 || group > FishCreatureKind::kFishGroups) return;
    jump_.showFish(group);
    // Once the level is complete, fish still in flight only leap; another check would raise the
    // board a second time.
    if (!levelComplete_) {
        rainbow_.fill(group, static_cast<float>(FishPickLevel::bandStep(levelPlayed_)));
        fun_CheckLevel_Status();
    }
    // The check just above may have completed the level, and its sound should not be covered by
    // the jump.
    if (!gameOver_) {
        if (jumpSound_ != 0) TiqSound::stopEffect(jumpSound_);
        jumpSound_ = TiqSound::playEffect("fish_fish jump.ogg");
    }
    jump_.swing();
}

void FishPick::fun_HideAllProgressFish() { jump_.hideFish(); }

void FishPick::fun_reset_Timerparticle() {
    if (!clockStars_) return;
    // Stopping first and then resetting starts the burst from the beginning, even if the last one
    // is still running.
    clockStars_->stopSystem();
    clockStars_->resetSystem();
}

void FishPick::fun_Sound_Playing_Good() {
    playRandomVoiceReplacing(
        {"good job.ogg", "good work.ogg", "perfect.ogg", "wow.ogg", "you doing nice.ogg", "o ho.ogg"},
        praiseVoice_);
}

void FishPick::fun_Sound_Playing_Bad() {
    playRandomVoiceReplacing(
        {"keep going be faster.ogg", "keep the good work up.ogg", "watch be careful.ogg"},
        encouragementVoice_);
}

// [SECTION] Clock and end of level

void FishPick::fun_Timer(float) {
    // The label is set before the count goes down. With timeLeft_ at 2 the ticks show 2, 1 and 0,
    // and the one that shows 0 ends the play.
    if (clockLabel_) clockLabel_->setString(std::to_string(timeLeft_));
    --timeLeft_;
    if (timeLeft_ >= 0) return;
    setTouchEnabled(false);
    // Parked so that a check still running after the end finds no creature to catch.
    reel_.parkHitAreas();
    TiqTimer::TiqUnschedule(this, &FishPick::fun_Timer);
    // The rainbow decides: if it is full this ends as a completion and the failure below is
    // skipped.
    fun_CheckLevel_Status();
    if (levelComplete_) return;
    gameOver_ = true;
    TiqSound::stopAllEffects();
    TiqSound::playEffect("fish_level fail pop up.ogg");
    board_.offerReplay();
    // Whatever the player picks on the board, the next scene starts at level 1. levelPlayed_ stays
    // as it was for a completion by a fish still in flight.
    Fish_Level = 1;
    fun_Hide_Settings();
    board_.show(false, language_);
}

void FishPick::fun_CheckLevel_Status() {
    // Reached after every band filled as well as at the end of time, so a rainbow not yet full is
    // the usual case: the sounds stop and replay is set as the board's offer.
    if (!rainbow_.isFull()) {
        TiqSound::stopAllEffects();
        levelComplete_ = false;
        board_.offerReplay();
        return;
    }
    gameOver_ = levelComplete_ = true;
    board_.offerNext();
    TiqSound::stopAllEffects();
    setTouchEnabled(false);
    if (finishStars_) {
        finishStars_->stopSystem();
        finishStars_->resetSystem();
    }
    // Stops the clock, the sending, the sweep and the reel together, so a completed level cannot
    // run out of time afterwards.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    // The level played, raised: a completion after the clock ran out (the last fish was still on its
    // way) must not build on the failure's reset to 1.
    Fish_Level = levelPlayed_ + 1;
    fun_Hide_Settings();
    TiqSound::playEffect("fish_level complete.ogg");
    board_.show(true, language_);
}

// [SECTION] Board buttons

void FishPick::fun_btnHomeAction(platform::Ref*) {
    // Leaves Fish_Level alone, so after a completion the raised level is the one the game opens
    // with next, unless something else sets it.
    playButtonClick();
    presentTitle();
}

void FishPick::fun_btnreplayAction(platform::Ref*) {
    playButtonClick();
    // Set before the new scene is made, because its init reads Fish_Level through fun_Level.
    Fish_Level = 1;
    presentFresh<FishPick>();
}

void FishPick::fun_btnNextAction(platform::Ref*) {
    playButtonClick();
    // Needs no change of level: fun_CheckLevel_Status has already raised it, so after level 3 the
    // new scene reads 4.
    presentFresh<FishPick>();
}
