/*
 * Runs a timed tapping match over nine chimneys as a loop driven by landings. Level_Counter finds
 * the score's level and lets RND_NO_GENERATOR draw free chimneys; their timers lead into
 * Throw_Objetc_Chimney_Out, whose flight ends in Throw_Objetc_Chimney_In, which frees the chimney
 * and calls Level_Counter again. Touches go through hitChimneys, which bursts a bubble or passes
 * the object's type on to change the score or the seconds. TimerClock counts down beside this and,
 * like a bomb that uses up the time, leads to timeUp, then GameOverAction, then Show_Score. The
 * chimneys' flags `picked`, `working`, `out` and `covered` tie these steps together.
 */
#include "games/teddy_attack/Teddy_Attack.h"

#include <cstdint>
#include <string>

#include "games/teddy_attack/Teddy_AttackCaptions.h"
#include "menus/BestScore.h"
#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "menus/SnapshotPause.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/host/Language.h"
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqCallFunc.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kFont = "impact";
// Layers from back to front: gardens at 3 to 12, the HUD at 15, the score at 18, the touch ripple
// at 50, the banner at 55 and the finish particles at 80. A new layer has to fit into this order.
constexpr int kHudZ = 15;
constexpr int kScoreZ = 18;
constexpr int kBannerZ = 55;
constexpr int kRippleZ = 50;
constexpr int kFinishZ = 80;
// Shared by the level label and the banner's flight in Level_Up_Animation, so the banner ends
// exactly where the label stands. Move both through these constants.
constexpr platform::Vec2 kLevelShadowAt{80, 151};
constexpr platform::Vec2 kLevelTextAt{78, 153};

struct ChimneyPlace {
    platform::Vec2 point;  // reference units
    // The gardens lie at 3, 6, 9 and 12, which leaves two free layers between neighbours: 4 and 5,
    // 7 and 8, 10 and 11. The nine throw handlers repeat these numbers as arguments, so a change
    // here has to be made there too.
    int objectZ;
    int bubbleZ;
};

// Back row first; a row's objects go in front of its garden and behind the next one.
constexpr std::array<ChimneyPlace, Teddy_Attack::kChimneys> kPlaces = {{
    {{220, 450}, 4, 5},
    {{512, 450}, 4, 5},
    {{760, 450}, 4, 5},
    {{215, 280}, 7, 8},
    {{512, 280}, 7, 8},
    {{760, 280}, 7, 8},
    {{210, 110}, 10, 11},
    {{512, 110}, 10, 11},
    {{760, 110}, 10, 11},
}};

using ChimneyHandler = void (Teddy_Attack::*)(float);
// Entry i must be the handler that throws for chimney i. The same pointer starts and stops a
// chimney's timer, so a swapped entry would stop the wrong one.
constexpr std::array<ChimneyHandler, Teddy_Attack::kChimneys> kHandlers = {
    &Teddy_Attack::Throw_Objetc_Chimney1_Out, &Teddy_Attack::Throw_Objetc_Chimney2_Out,
    &Teddy_Attack::Throw_Objetc_Chimney3_Out, &Teddy_Attack::Throw_Objetc_Chimney4_Out,
    &Teddy_Attack::Throw_Objetc_Chimney5_Out, &Teddy_Attack::Throw_Objetc_Chimney6_Out,
    &Teddy_Attack::Throw_Objetc_Chimney7_Out, &Teddy_Attack::Throw_Objetc_Chimney8_Out,
    &Teddy_Attack::Throw_Objetc_Chimney9_Out,
};

int drawOneToFifty() { return static_cast<int>(platform::Random::below(50)) + 1; }

// The point must be in the coordinates of the node's parent, here the layer, because that is what
// boundingBox is measured in. A null node counts as a miss.
bool contains(const platform::Node* node, platform::Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

}  // namespace

// The index is not checked; callers pass 0 to kChimneys - 1.
platform::Vec2 Teddy_Attack::chimneyPoint(int index) { return kPlaces[static_cast<std::size_t>(index)].point; }

// [SECTION] Creation

bool Teddy_Attack::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    language_ = CaptionLanguage::currentKey();
    languageValue_ = platform::Language::currentValue();
    // Holds the match's final score from timeUp on, not a level; it starts at 0 here.
    Teddy_Attack_Lvl_Count = 0;
    setTouchEnabled(true);

    addBackground();
    addMatchClock();
    addLevelAndScore();
    banner_ = LevelLabelPair(this, Teddy_AttackCaptions::levelUp(language_), kFont, 150, kBannerZ, refS());
    ripple_ = TouchRipple(this, kRippleZ, refS());
    addChimneys();
    pause_ = SnapshotPause::addTo(this, kPauseButton.x, kPauseButton.y, refS(), kHudZ);
    TiqTimer::TiqSchedule(this, &Teddy_Attack::TimerClock, 1.0f);
    // Has to come after the labels and chimneys exist: it marks level 1 as reached and starts the
    // first throws. Later calls come from landing objects.
    Level_Counter();
    board_ = ScaleInScoreBoard(this, {.ownCaption = Teddy_AttackCaptions::yourScore(language_),
                                      .bestCaption = Teddy_AttackCaptions::highScore(language_)});
    addSettingsOverlay();
    finishParticle_ = addFinishParticle(kFinishZ);
    addCornerShortcuts(GameRegistry::nextInChain(GameId::TeddyAttack), 2.0f);
    return true;
}

void Teddy_Attack::addBackground() {
    addLayoutPicture("TA_Sky.png", 512, 625, 0);
    sun_ = addPicture("Sun.png", 650, 690, 0);
    if (sun_) {
        sun_->applyScale(refS());
        // A quarter turn a second, repeated for good, so the sun goes round once in four seconds.
        sun_->applyAction(TiqRepeatForever::applyRepeatForever(TiqRotateBy::applyRotate(1, 90)));
    }
    // Garden n lies at layer 3 * n, so garden 2 is at 6, in front of the back row's objects at 4
    // and 5.
    for (int garden = 1; garden <= 4; ++garden)
        addLayoutPicture(numbered("TA_Garden_%d.png", garden), 512, 384, 3 * garden);
}

void Teddy_Attack::addMatchClock() {
    for (const char* file : {"Timer_Back.png", "Timer_Front.png"})
        if (TiqImage* part = addPicture(file, 950, 560, kHudZ)) part->applyScale(refS());
    if (platform::Sprite* circle = platform::Sprite::create("Timer_Circle.png")) {
        timerCircle_ = platform::ProgressTimer::create(circle);
        timerCircle_->setType(platform::ProgressTimer::Type::Radial);
        timerCircle_->setReverseDirection(false);
        timerCircle_->setPercentage(100);
        timerCircle_->setPosition(refPoint(950, 560));
        timerCircle_->setScale(refS());
        addChild(timerCircle_, kHudZ);
    }
    // Set before the label is made, so that both start from the same 60 seconds; clocks and bombs
    // change this count later.
    secondsLeft_ = kPlaySeconds;
    secondsLabel_ = HudLabel(this, std::to_string(kPlaySeconds), kFont, 25, {949, 562}, {950, 560}, kHudZ,
                             {refU(), refV()});
}

void Teddy_Attack::addLevelAndScore() {
    const platform::Vec2 scale(refU(), refV());
    addLayoutPicture("Lbl_Button.png", 80, 150, kHudZ);
    level_ = 1;
    levelLabel_ = HudLabel(this, Teddy_AttackCaptions::firstLevel(language_), kFont, 28, kLevelShadowAt,
                           kLevelTextAt, kHudZ, scale);
    addLayoutPicture("Lbl_Button.png", 945, 150, kHudZ);
    score_ = 0;
    scoreLabel_ = HudLabel(this, "00", kFont, 26, {945, 151}, {943, 153}, kScoreZ, scale);
}

void Teddy_Attack::addChimneys() {
    for (int i = 0; i < kChimneys; ++i) {
        const ChimneyPlace& place = kPlaces[static_cast<std::size_t>(i)];
        // Replaces the default-made chimney in the array, so this must run before anything refers
        // to a chimney.
        chimneyAt(i) = Teddy_AttackChimney(this, place.point, place.objectZ, place.bubbleZ, refS());
    }
}

// [SECTION] Chimneys

void Teddy_Attack::Throw_Objetc_Chimney1_Out(float) { Throw_Objetc_Chimney_Out(0, 4, 5); }
void Teddy_Attack::Throw_Objetc_Chimney2_Out(float) { Throw_Objetc_Chimney_Out(1, 4, 5); }
void Teddy_Attack::Throw_Objetc_Chimney3_Out(float) { Throw_Objetc_Chimney_Out(2, 4, 5); }
void Teddy_Attack::Throw_Objetc_Chimney4_Out(float) { Throw_Objetc_Chimney_Out(3, 7, 8); }
void Teddy_Attack::Throw_Objetc_Chimney5_Out(float) { Throw_Objetc_Chimney_Out(4, 7, 8); }
void Teddy_Attack::Throw_Objetc_Chimney6_Out(float) { Throw_Objetc_Chimney_Out(5, 7, 8); }
void Teddy_Attack::Throw_Objetc_Chimney7_Out(float) { Throw_Objetc_Chimney_Out(6, 10, 11); }
void Teddy_Attack::Throw_Objetc_Chimney8_Out(float) { Throw_Objetc_Chimney_Out(7, 10, 11); }
void Teddy_Attack::Throw_Objetc_Chimney9_Out(float) { Throw_Objetc_Chimney_Out(8, 10, 11); }

// Returns null when the picture can't be made; both callers check this, as a throw must not leave
// its chimney marked as busy.
TiqImage* Teddy_Attack::addFlyingSprite(const char* file, platform::Vec2 point, int z) {
    TiqImage* sprite = addPicture(file, point.x, point.y, z);
    if (sprite) sprite->applyScale(refS());
    return sprite;
}

void Teddy_Attack::flyObject(TiqImage* sprite, platform::Vec2 point, float stay, int index, bool landing) {
    // The sprite starts at the chimney's point, goes one kRise above it and ends one kRise below
    // it. The way down is twice as long but also takes 0.1 seconds, so a flight lasts its stay
    // plus 0.2 seconds.
    const platform::Vec2 up = refPoint(point.x, point.y + Teddy_AttackChimney::kRise);
    const platform::Vec2 down = refPoint(point.x, point.y - Teddy_AttackChimney::kRise);
    platform::FiniteTimeAction* land = nullptr;
    // Only the object reports its landing; its bubble flies without the call and is removed along
    // with it. The index travels inside the pointer argument and is cast back in
    // Throw_Objetc_Chimney_In, so it must not be followed as an address.
    if (landing)
        land = TiqCallFuncND::create(this, &Teddy_Attack::Throw_Objetc_Chimney_In,
                                     reinterpret_cast<void*>(static_cast<std::intptr_t>(index)));
    sprite->applyAction(TiqSequence::applySequence(TiqMoveTo::applyMove(0.1f, up.x, up.y),
                                                   TiqDelayTime::applyDelayTime(stay),
                                                   TiqMoveTo::applyMove(0.1f, down.x, down.y), land, nullptr));
}

void Teddy_Attack::Throw_Objetc_Chimney_Out(int index, int objectZ, int bubbleZ) {
    // While paused the timer stays, so the throw comes once play goes on.
    if (isPaused() || index < 0 || index >= kChimneys) return;
    // The throw is this pick's only one: the chimney is free again once the object is back.
    TiqTimer::TiqUnschedule(this, kHandlers[static_cast<std::size_t>(index)]);
    Teddy_AttackChimney& chimney = chimneyAt(index);
    // Must run before the stay is worked out below, because it also sets shortestStay_ and
    // longestStay_ for the drawn type.
    const int type = Complexity_Calculator();
    TiqSound::playEffect(type == Teddy_AttackLevel::kBomb ? "Bomb_Peep_Out.ogg" : "TPeep_Out.ogg");

    TiqImage* object = addFlyingSprite(numbered("Throw_Objetc%d.png", type).c_str(), chimney.point(), objectZ);
    // Without a sprite there is no landing call to free the chimney, so it is freed here and can
    // be drawn again at the next landing elsewhere.
    if (!object) {
        chimney.working = false;
        return;
    }
    // The tag carries the type to hitChimneys, which reads it back when the object is tapped.
    object->setTag(type);
    // A chimney throws again only after its last object is back; this keeps the handles its own.
    chimney.dropBubble();
    chimney.object = object;
    chimney.out = true;
    // A random point between the two limits: with limits of 1 and 2 seconds and a draw of 0.25,
    // the object stays up for 1.25 seconds.
    const float stay = shortestStay_ + randomUnit() * (longestStay_ - shortestStay_);
    flyObject(object, chimney.point(), stay, index, true);

    // Bombs come uncovered, and the short circuit means that no bubble draw is made for them.
    chimney.covered = type != Teddy_AttackLevel::kBomb && ObjectCover_Complexity_Calculator();
    if (!chimney.covered) return;
    chimney.bubble = addFlyingSprite("ObjectCover_Bubble1.png", chimney.point(), bubbleZ);
    // The bubble gets the same stay as the object, so the two move together. If its picture is
    // missing, the cover has to be taken back: hitChimneys tests a covered chimney by its bubble
    // alone, and the object could not be tapped.
    if (chimney.bubble)
        flyObject(chimney.bubble, chimney.point(), stay, index, false);
    else
        chimney.covered = false;
}

void Teddy_Attack::Throw_Objetc_Chimney_In(platform::Node* sprite, void* data) {
    const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    if (sprite) sprite->removeFromParent();
    if (index < 0 || index >= kChimneys) return;
    Teddy_AttackChimney& chimney = chimneyAt(index);
    // A landing that doesn't belong to the chimney's current object must not clear its state. The
    // sprite has already left the layer, so its pointer is used for comparison and nothing else.
    if (sprite != chimney.object) return;
    chimney.object = nullptr;
    chimney.out = false;
    chimney.covered = false;
    chimney.dropBubble();
    // Cleared before Level_Counter runs, so that this chimney counts as free and may be drawn
    // again at once.
    chimney.working = false;
    Level_Counter();
}

void Teddy_Attack::Start_Throwing_Object(int index, float interval) {
    // Landings still come in after the time is up and still draw chimneys; this check is what
    // stops new throws then.
    if (timeUp_ || matchOver_ || index < 0 || index >= kChimneys) return;
    Teddy_AttackChimney& chimney = chimneyAt(index);
    if (chimney.out) return;
    const ChimneyHandler handler = kHandlers[static_cast<std::size_t>(index)];
    // Clears a timer that may still be due, so the chimney has a single throw waiting.
    TiqTimer::TiqUnschedule(this, handler);
    // The timer repeats, but the throw stops it on its first run outside a pause. During a pause
    // it keeps firing, and the throw is tried again after every interval.
    TiqTimer::TiqSchedule(this, handler, interval);
    chimney.working = true;
}

// A chimney works from the moment its throw is scheduled until its object has landed, so a tapped,
// hidden object still counts.
int Teddy_Attack::activeCount() const {
    int working = 0;
    for (const Teddy_AttackChimney& chimney : chimneys_)
        if (chimney.working) ++working;
    return working;
}

void Teddy_Attack::RND_NO_GENERATOR() {
    const Teddy_AttackLevel& row = Teddy_AttackLevel::forScore(score_);
    int active = activeCount();
    // With two chimneys working and four asked for, two free ones are picked. The row must not ask
    // for more than kChimneys, or this loop would find no free chimney and not end.
    while (active < row.workingChimneys) {
        Teddy_AttackChimney& chimney = chimneyAt(static_cast<int>(platform::Random::below(kChimneys)));
        // A chimney drawn twice or already busy is skipped without counting, so the draw is simply
        // repeated.
        if (chimney.picked || chimney.working) continue;
        chimney.picked = true;
        ++active;
    }
    for (int i = 0; i < kChimneys; ++i) {
        if (!chimneyAt(i).picked) continue;
        chimneyAt(i).picked = false;
        // The random part, up to about half a second, keeps chimneys picked together from throwing
        // at the same moment.
        Start_Throwing_Object(i, row.throwInterval + 0.5f * randomUnit());
    }
}

int Teddy_Attack::Complexity_Calculator() {
    const Teddy_AttackLevel& row = Teddy_AttackLevel::forScore(score_);
    const Teddy_AttackLevel::ObjectType type = row.typeFor(drawOneToFifty());
    const bool clock = type == Teddy_AttackLevel::kClock;
    // Clocks have their own stay limits in the row; the other types share one pair. Both are kept
    // in members for the throw that called this.
    shortestStay_ = clock ? row.shortestClockStay : row.shortestStay;
    longestStay_ = clock ? row.longestClockStay : row.longestStay;
    return type;
}

bool Teddy_Attack::ObjectCover_Complexity_Calculator() {
    const Teddy_AttackLevel& row = Teddy_AttackLevel::forScore(score_);
    return row.hasBubbles() && row.bubbleFor(drawOneToFifty());
}

bool Teddy_Attack::levelReached(int level) const {
    // Levels count from 1 and the array from 0; a level outside the table reads as not reached.
    return level >= 1 && level <= Teddy_AttackLevel::kLevels && levelReached_[static_cast<std::size_t>(level - 1)];
}

void Teddy_Attack::Level_Counter() {
    const int level = Teddy_AttackLevel::forScore(score_).level;
    // Runs once for each level, the first time a landing finds the score in it. The banner
    // therefore comes when an object sinks back, not at the tap that earned the points. The row's
    // level must be between 1 and kLevels, as it indexes the array below.
    if (!levelReached(level)) {
        levelReached_[static_cast<std::size_t>(level - 1)] = true;
        level_ = level;
        // Level 1 needs no banner, since the label was created with its text. level_ is set first
        // because the animation prints it.
        if (level > 1) Level_Up_Animation();
        for (Teddy_AttackChimney& chimney : chimneys_) chimney.picked = false;
    }
    RND_NO_GENERATOR();
}

void Teddy_Attack::Level_Up_Animation() {
    banner_.announce(Teddy_AttackCaptions::levelUp(language_), LevelLabelPair::flyTo(kLevelShadowAt, kLevelTextAt));
    levelLabel_.setString(numbered(PlainLevelBoard::levelFormat(language_), level_));
}

// [SECTION] Hits

void Teddy_Attack::Throw_Chimney_Object_Mash(int index, int type, platform::Vec2 point) {
    switch (type) {
        case Teddy_AttackLevel::kOnePoint:
        case Teddy_AttackLevel::kTwoPoints:
            TiqSound::playEffect("Hammer_Beat.ogg");
            // The values of the two scoring types double as their points, so renumbering the types
            // would change the score.
            score_ += type;
            scoreLabel_.setString(std::to_string(score_));
            Bubble_Action(index, point);
            break;
        case Teddy_AttackLevel::kClock:
            TiqSound::playEffect("Hit.ogg");
            secondsLeft_ += kClockSeconds;
            showSeconds();
            // The picture is chosen before Clock_Action makes it pop up; clocks and bombs share
            // the same pop with different pictures.
            chimneyAt(index).showClockPicture("Time_Plus.png");
            Clock_Action(index, point);
            break;
        case Teddy_AttackLevel::kBomb:
            TiqSound::playEffect("Hit.ogg");
            Bomb_Blast(index, point);
            chimneyAt(index).showClockPicture("Time_Minus.png");
            Clock_Action(index, point);
            // With 6 seconds left a bomb leaves 1. With 5 or fewer the count goes to 0 and
            // TimerClock is called directly, so the match ends at once and not at the next tick.
            if (secondsLeft_ > kBombSeconds) {
                secondsLeft_ -= kBombSeconds;
                showSeconds();
            } else {
                secondsLeft_ = 0;
                TimerClock(0);
            }
            break;
        default: break;
    }
}

void Teddy_Attack::Bubble_Action(int index, platform::Vec2 point) { chimneyAt(index).playTapBurst(point); }

void Teddy_Attack::Bomb_Blast(int index, platform::Vec2 point) {
    TiqSound::playEffect("don't shoot on the bomb.ogg");
    chimneyAt(index).playBombBlast(point);
}

void Teddy_Attack::ObjectCover(int index, platform::Vec2 point) { chimneyAt(index).playBubbleBurst(point); }

void Teddy_Attack::Clock_Action(int index, platform::Vec2 point) {
    // The tapped position is already in layer units, so the rise is converted from reference units
    // to match it.
    chimneyAt(index).playClockPop(point, Teddy_AttackChimney::kRise * refV());
}

void Teddy_Attack::UserTouchAction(platform::Vec2 point) { ripple_.showAt(point); }

// [SECTION] Touches

void Teddy_Attack::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    // Chimney sprites are children of this layer, so the touch has to be in its coordinates before
    // it is compared with them.
    const platform::Vec2 point = convertToNodeSpace(touches.front()->location());
    touchPoint_ = point;
    // Shortcuts and board buttons come first and use up the touch, so it causes neither a ripple
    // nor a hit.
    if (touchCornerShortcuts(point) || touchBoard(point)) return;
    UserTouchAction(point);
    // A touch during a pause still shows the ripple but can't hit an object.
    if (!isPaused() && !timeUp_) hitChimneys(point);
}

bool Teddy_Attack::touchBoard(platform::Vec2 point) {
    if (board_.hitsReplay(point)) {
        playButtonClick();
        presentFresh<Teddy_Attack>();
        return true;
    }
    if (board_.hitsHome(point)) {
        playButtonClick();
        presentTitle();
        return true;
    }
    return false;
}

bool Teddy_Attack::hitChimneys(platform::Vec2 point) {
    // Counts down because higher indexes lie further in front: where sprites overlap, the front
    // one takes the tap, and one tap acts on one chimney.
    for (int i = kChimneys - 1; i >= 0; --i) {
        Teddy_AttackChimney& chimney = chimneyAt(i);
        if (!chimney.out) continue;
        if (chimney.covered) {
            if (!contains(chimney.bubble, point)) continue;
            // Read before dropBubble, which takes the bubble away from the chimney. The object
            // stays out, so a second tap is needed to hit it.
            const platform::Vec2 at = chimney.bubble->position();
            chimney.covered = false;
            chimney.dropBubble();
            ObjectCover(i, at);
            return true;
        }
        if (!contains(chimney.object, point)) continue;
        // Cleared at once so that a further tap can't count the same object twice while it is
        // still in flight.
        chimney.out = false;
        // Hidden, not removed: the object finishes its flight unseen, and its landing call is what
        // frees the chimney. Removing it here would lose that call.
        chimney.object->applyHidden(true);
        Throw_Chimney_Object_Mash(i, chimney.object->tag(), chimney.object->position());
        return true;
    }
    return false;
}

void Teddy_Attack::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchPoint_ = convertToNodeSpace(touches.front()->location());
    platform::TextureCache::shared().removeUnusedTextures();
}

void Teddy_Attack::touchesEnded(const std::vector<platform::Touch*>& touches) { touchesMoved(touches); }

// [SECTION] Match clock and end

bool Teddy_Attack::isPaused() const { return pause_ && pause_->isPaused(); }

void Teddy_Attack::showSeconds() { secondsLabel_.setString(std::to_string(secondsLeft_)); }

void Teddy_Attack::TimerClock(float) {
    // Ticks during a pause are dropped, so paused time costs no seconds.
    if (isPaused() || timeUp_) return;
    // The tick that brings the count from 1 to 0 still shows the 0; the match ends on the
    // following tick, unless a clock has added seconds in between.
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        if (secondsLeft_ == kHurrySeconds) TiqSound::playEffect("quicker quicker.ogg");
        showSeconds();
        return;
    }
    timeUp();
}

void Teddy_Attack::timeUp() {
    // Set first: from here on it blocks hits, further ticks and new throws.
    timeUp_ = true;
    // Stops the clock and the waiting throws. GameOverAction must be scheduled after this call, or
    // it would be cancelled too.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    // Only the objects in flight still work; no throw is due any more.
    for (Teddy_AttackChimney& chimney : chimneys_) chimney.working = chimney.object != nullptr;
    // Touches stay off through both delays, 3 and then 2 seconds, until Show_Score turns them on
    // again for the board's buttons.
    setTouchEnabled(false);
    if (pause_) pause_->disable();
    banner_.hold(Teddy_AttackCaptions::gameOver(language_));
    demoClass::My_LanguageCodeIs(languageValue_);
    Teddy_Attack_Lvl_Count = score_;
    // Stored now, not with the board: leaving in the next seconds must not lose a new best.
    BestScore::offer(BestScore::kTeddyAttack, score_);
    secondsLeft_ = 0;
    showSeconds();
    TiqTimer::TiqScheduleOnce(this, &Teddy_Attack::GameOverAction, kGameOverDelay);
}

void Teddy_Attack::GameOverAction(float) {
    TiqSound::playEffect("wow.ogg");
    TiqTimer::TiqUnschedule(this, &Teddy_Attack::TimerClock);
    for (ChimneyHandler handler : kHandlers) TiqTimer::TiqUnschedule(this, handler);
    matchOver_ = true;
    // timeUp has already offered this match's score, so a new best is included in what is read
    // here.
    highScore_ = BestScore::read(BestScore::kTeddyAttack);
    board_.setScores(Teddy_Attack_Lvl_Count, highScore_);
    TiqTimer::TiqScheduleOnce(this, &Teddy_Attack::Show_Score, kScoreBoardDelay);
}

void Teddy_Attack::Show_Score(float) {
    replayFinishParticle(finishParticle_);
    fun_Hide_Settings();
    // The board's replay and home buttons depend on this, since timeUp switched touches off.
    setTouchEnabled(true);
    banner_.shrinkAway();
    board_.open();
}
