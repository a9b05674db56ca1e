// The duck shooting game's rules: touches and shots, the generators and the boat, the frame, the
// clock, the levels and the end of play.

#include <cmath>
#include <string>

#include "games/duck_shooting/DuckCaptions.h"
#include "games/duck_shooting/DuckShooting.h"
#include "menus/BestScore.h"
#include "platform/actions/BezierTo.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqString.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// The first position given to the level label in addHud().
constexpr platform::Vec2 kLevelLabelShadow{128, 133};
constexpr const char* kTapOnDuck = "Duckgame_tap_on_duck.ogg";
constexpr const char* kTapOnClock = "Duckgame_tap_on_clock_duck.ogg";
constexpr const char* kTapOnBomb = "Duckgame_tap_on_bomb_duck.ogg";

using Pool = DuckShooting::Pool;
using Sign = DuckShooting::Sign;

// What a hit is worth and what follows it.
struct HitRule {
    // Pool and sign together are the key that ruleFor() looks up.
    Pool pool;
    Sign sign;
    float parkY;  // parked again at (1100, parkY)
    int points;
    int seconds;
    const char* sound;
    const char* voice;  // after the sound, or none
    bool praise;
    float blastSize;  // times the reference layout; 0: no blast
};

// Each pool and sign pair occurs once, so the order of rows is free. Only the swimming yellow and
// black ducks need Clock and Bomb rows, as no other pool has signs.
constexpr HitRule kHitRules[] = {
    {Pool::SwimColor, Sign::None, 200, 5, 0, kTapOnDuck, nullptr, false, 1},
    {Pool::SwimYellow, Sign::None, 350, 1, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::SwimYellow, Sign::Clock, 350, 1, 5, kTapOnClock, "Duckgame_you gain time.ogg", false, 0},
    {Pool::SwimYellow, Sign::Bomb, 350, 1, -5, kTapOnBomb, "Duckgame_your time is decrease.ogg", false, 2},
    {Pool::WalkYellow, Sign::None, 350, 1, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::WalkColor, Sign::None, 200, 5, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::SwimWhite, Sign::None, 250, 2, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::SwimBlack, Sign::None, 300, 2, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::SwimBlack, Sign::Clock, 300, 2, 5, kTapOnClock, nullptr, false, 0},
    {Pool::SwimBlack, Sign::Bomb, 300, 2, -5, kTapOnBomb, nullptr, false, 2},
    {Pool::WalkWhite, Sign::None, 200, 2, 0, kTapOnDuck, nullptr, true, 1},
    {Pool::WalkBlack, Sign::None, 200, 2, 0, kTapOnDuck, nullptr, true, 1},
};

const HitRule* ruleFor(Pool pool, Sign sign) {
    for (const HitRule& rule : kHitRules)
        if (rule.pool == pool && rule.sign == sign) return &rule;
    // Without a row the hit is ignored: scoreHit() then neither scores nor moves the duck.
    return nullptr;
}

// The two walking paths along the far bank (reference units).
constexpr platform::Vec2 kPaths[2][3] = {
    {{978.279907f, 429.314758f}, {559.827759f, 505.190613f}, {-150, 466.766296f}},
    {{821.502197f, 439.285614f}, {370.138062f, 493.193146f}, {-150, 464.253326f}},
};

bool randomBit() { return platform::Random::next() % 2 == 1; }

bool contains(const platform::Node* node, platform::Vec2 point) {
    // The bounding box is in the parent's coordinates, so the point must be in the layer's, as
    // touchLocation() returns it. A null node contains nothing.
    return node && node->boundingBox().containsPoint(point);
}

TiqArray* numberedFrames(const char* pattern, int count) {
    TiqArray* names = TiqArray::create();
    // Numbers start at 1: a count of 13 gives Blast_1_Anim.png to Blast_13_Anim.png.
    for (int i = 1; i <= count; ++i) names->setObject(TiqString::stringWithFormat(pattern, i));
    return names;
}

}  // namespace

// [SECTION] Touches and gestures

platform::Vec2 DuckShooting::touchLocation(const std::vector<platform::Touch*>& touches) {
    const std::vector<platform::Touch*> all = xtAllTouchextromSet(touches);
    // With no usable touch the last point is kept. The double tap also relies on this member for
    // the place of its blast.
    if (!all.empty()) touchLocation_ = convertToNodeSpace(all.front()->location());
    return touchLocation_;
}

float DuckShooting::aimAngle(platform::Vec2 point) const {
    if (!cannon_) return 0;
    const platform::Vec2 from = cannon_->position();
    // Measured anticlockwise from the positive x axis, so straight up is 90. From a cannon at
    // (512, -60) the point (912, 340) gives atan2(400, 400), that is 45 degrees.
    return std::atan2(point.y - from.y, point.x - from.x) * kDegreesPerRadian;
}

void DuckShooting::xtTouchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const platform::Vec2 at = touchLocation(touches);
    touchCornerShortcuts(at);
    // The board opens only after gameOver_ is set, so its buttons have to be tested before the
    // return below.
    if (board_.hitsHome(at)) {
        DUCK_LEVEL_NO = 1;
        playButtonClick();
        presentTitle();
    } else if (board_.hitsReplay(at)) {
        DUCK_LEVEL_NO = 1;
        playButtonClick();
        presentFresh<DuckShooting>();
    }
    if (gameOver_) return;
    // The marker moves even when the boat blocks the shot. It must be placed on every touch,
    // because a double tap takes its hit area from it.
    UserTouchAction(at);
    // The boat shields whatever is behind it: the cannon neither turns nor fires, and no duck is
    // hit by this tap.
    if (contains(boat_, at)) return;
    const float angle = aimAngle(at);
    // The recoil action doubles as the cool-down: while it runs no new shot is fired. The hit test
    // below does not wait for it, so a quick second tap can still score.
    if (cannon_ && cannon_->numberOfRunningActions() == 0) fireCannon(at, angle);
    // The picture points up at rotation 0, hence the 90: an aim of 90 degrees leaves it upright
    // and one of 45 turns it by 45.
    if (cannon_) cannon_->applyRotation(90 - angle);
    hitByTap(at);
}

void DuckShooting::fireCannon(platform::Vec2 at, float angle) {
    // The caller has checked cannon_. The two steps of 0.15 s add up to kShotCoolDown and end at
    // the normal scale, so recoils do not build up.
    cannon_->applyAction(
        TiqSequence::applySequence(TiqScaleTo::applyScale(0.15f, 1.1f * refU(), 0.85f * refV()),
                                   TiqScaleTo::applyScale(0.15f, refU(), refV()), nullptr));
    if (muzzleFlash_) {
        const platform::Vec2 from = cannon_->position();
        const float reach = cannon_->boundingBox().size.height - 15 * refV();
        const float radians = angle / kDegreesPerRadian;
        // Moves from the cannon's base along the aim by the length of the barrel. With the base at
        // (512, -60), a reach of 200 and an angle of 90 the flash is at (512, 140). The absolute
        // value keeps both coordinates from going negative.
        muzzleFlash_->setPosition(std::fabs(from.x + reach * std::cos(radians)),
                                  std::fabs(from.y + reach * std::sin(radians)));
        muzzleFlash_->resetSystem();
    }
    // Each shot bursts at the touched point, hit or not; a hit scored just after restarts the
    // burst at the size its rule gives.
    BombBlastAction(at, refU(), refV());
    TiqSound::playEffect("Duckgame_canon_burst.ogg");
}

void DuckShooting::xtTouchesMoved(const std::vector<platform::Touch*>& touches) {
    if (gameOver_ || touches.empty()) return;
    const platform::Vec2 at = touchLocation(touches);
    // Dragging only aims; firing and hitting need a new touch.
    if (cannon_) cannon_->applyRotation(90 - aimAngle(at));
}

// Keeps touchLocation_ at the point where the finger was lifted.
void DuckShooting::xtTouchesEnded(const std::vector<platform::Touch*>& touches) { touchLocation(touches); }

bool DuckShooting::hitByTap(platform::Vec2 at) {
    // Goes index by index and, within one, pool by pool: colour duck 0, yellow 0, walking yellow
    // 0, then colour 1. The first match ends the search, so a tap on overlapping ducks scores one
    // of them.
    for (int i = 0; i < kPoolSize; ++i)
        for (Pool pool : {SwimColor, SwimYellow, WalkYellow})
            if (contains(duck(pool, i), at)) {
                scoreHit(pool, i, at);
                return true;
            }
    // This pool holds a single duck and so stays out of the loop above.
    if (contains(duck(WalkColor, 0), at)) {
        scoreHit(WalkColor, 0, at);
        return true;
    }
    return false;
}

void DuckShooting::xtDoubleTapGesture(platform::Vec2) {
    if (gameOver_) return;
    // The gesture's own position is not used; the marker already stands where the last touch
    // began.
    const TiqImage* marker = touchMarker_.sprite();
    const platform::Rect box = marker ? marker->boundingBox() : platform::Rect();
    const platform::Vec2 centre(box.midX(), box.midY());
    // The area is 50 by 50 and starts 15 below and left of the marker's centre: a centre of (400,
    // 300) covers x 385 to 435 and y 285 to 335.
    if (!hitByDoubleTap(platform::Rect(centre.x - 15, centre.y - 15, 50, 50))) PlayDepriciationSound();
}

bool DuckShooting::hitByDoubleTap(const platform::Rect& area) {
    // Overlap is enough here, unlike the single tap, which needs the point inside the duck's box.
    const auto meets = [&area](const TiqImage* duck) {
        return duck && duck->boundingBox().intersectsRect(area);
    };
    for (int i = 0; i < kPoolSize; ++i)
        for (Pool pool : {SwimWhite, SwimBlack})
            if (meets(duck(pool, i))) {
                // The rectangle only finds the duck; the blast goes to the last touched point.
                scoreHit(pool, i, touchLocation_);
                return true;
            }
    for (Pool pool : {WalkWhite, WalkBlack})
        if (meets(duck(pool, 0))) {
            scoreHit(pool, 0, touchLocation_);
            return true;
        }
    return false;
}

void DuckShooting::scoreHit(Pool pool, int index, platform::Vec2 at) {
    // The sign decides the rule: yellow duck 0 is worth 1 point while its bomb is hidden, and 1
    // point and minus 5 s once it shows.
    const HitRule* rule = ruleFor(pool, signShown(pool, index));
    if (!rule) return;
    TiqImage* hit = duck(pool, index);
    // Stopping comes first, or the running move would carry the duck on from its parking place. It
    // also makes the duck idle, so a generator can send it out again at once.
    hit->stopAllActions();
    hit->setPosition(refPoint(1100, rule->parkY));
    score_ += rule->points;
    // May go below zero: a bomb at 3 s left gives -2, which the next update() treats as time-up. A
    // clock can lift it above kPlaySeconds. The label follows at the next tick.
    timeLeft_ += rule->seconds;
    TiqSound::playEffect(rule->sound);
    if (rule->voice) TiqSound::playEffect(rule->voice);
    if (rule->praise) PlayAppriciationSound();
    if (rule->blastSize > 0) BombBlastAction(at, rule->blastSize * refU(), rule->blastSize * refV());
}

void DuckShooting::UserTouchAction(platform::Vec2 point) { touchMarker_.showAt(point); }

void DuckShooting::BombBlastAction(platform::Vec2 point, float scaleX, float scaleY) {
    if (!blast_) return;
    // The one blast picture serves all bursts, so a running animation is cut short and not left to
    // compete with the new one.
    blast_->stopAllActions();
    blast_->applyScaleX(scaleX);
    blast_->applyScaleY(scaleY);
    blast_->setPosition(point);
    // 13 frames of 0.05 s, 0.65 s in all.
    if (platform::ActionInterval* animation =
            TiqFrameAnimation::applyFrame(0.05f, numberedFrames("Blast_%d_Anim.png", 13)))
        blast_->applyAction(animation);
}

// [SECTION] Voices

void DuckShooting::PlayAppriciationSound() {
    playPraiseLocked({"ahaa.ogg", "good hit.ogg", "yes.ogg", "yes good hit.ogg", "you did a great job.ogg",
                      "good number of hits.ogg"});
}

void DuckShooting::PlayDepriciationSound() {
    playEncouragementLocked({"ops.ogg", "oh there was bad aim.ogg", "oh there was bad.ogg"});
}

// [SECTION] Generators and the boat

int DuckShooting::idleDuck(Pool pool) const {
    const int count = poolSize(pool);
    // This pass must come first: the random search below would never end if each duck were busy.
    // An empty pool also leaves here, before the modulo by zero.
    bool anyIdle = false;
    for (int i = 0; i < count; ++i)
        anyIdle = anyIdle || (duck(pool, i) && duck(pool, i)->numberOfRunningActions() == 0);
    if (!anyIdle) return -1;
    for (;;) {
        // Draws again until an idle duck comes up, which gives each idle duck the same chance.
        const int i = static_cast<int>(platform::Random::next() % static_cast<unsigned>(count));
        if (duck(pool, i) && duck(pool, i)->numberOfRunningActions() == 0) return i;
    }
}

void DuckShooting::swim(Pool pool, bool toRight, float startY, float endY, float seconds) {
    const int i = idleDuck(pool);
    // With every duck of the pool out, this tick of the generator is simply skipped.
    if (i < 0) return;
    TiqImage* swimmer = duck(pool, i);
    swimmer->applyFlipX(toRight);
    swimmer->setPosition(refPoint(toRight ? -200 : 1100, startY));
    // Both directions take the same time but not the same way: 1300 units to the right, 2200 to
    // the left. At 12 s that is about 108 and 183 units per second. When the move ends, the duck
    // is off screen and idle again.
    const platform::Vec2 end = refPoint(toRight ? 1100 : -1100, endY);
    swimmer->applyAction(TiqMoveTo::applyMove(seconds, end.x, end.y));
    // The sign stays with its duck, so the spoken hint is repeated on each trip that duck makes.
    const Sign sign = signShown(pool, i);
    if (sign == Sign::Bomb) TiqSound::playEffect("don't shoot on the bomb.ogg");
    if (sign == Sign::Clock) TiqSound::playEffect("hey tap on the clock.ogg");
}

void DuckShooting::GenerateSwimmingDuck_Yellow(float) {
    const bool toRight = !randomBit();
    swim(SwimYellow, toRight, 350, 360 + 20 * randomUnit(), swimmingSeconds_);
}

void DuckShooting::GenerateSwimmingDuck_White(float) {
    const bool toRight = !randomBit();
    swim(SwimWhite, toRight, 260, 240 + 40 * randomUnit(), swimmingSeconds_);
}

void DuckShooting::GenerateSwimmingDuck_Black(float) {
    const bool toRight = randomBit();
    // Black ducks get a second more than yellow and white ones, so they are slower.
    swim(SwimBlack, toRight, 310, 300 + 40 * randomUnit(), swimmingSeconds_ + 1);
}

void DuckShooting::GenerateSwimmingDuck_Color(float) {
    // Colour ducks swim only to the left and in a second less; the shortest swimming time, 4 s,
    // leaves 3.
    swim(SwimColor, false, 199, 190 + 40 * randomUnit(), swimmingSeconds_ - 1);
}

void DuckShooting::walk(Pool pool, int index, float seconds) {
    // idleDuck() returns -1 when all are out.
    if (index < 0) return;
    TiqImage* walker = duck(pool, index);
    // The pools of one duck pass index 0 without asking idleDuck(), so a walker still on its way
    // has to be turned down here.
    if (!walker || walker->numberOfRunningActions() > 0) return;
    walker->setPosition(refPoint(1100, 410));
    const platform::Vec2* path = kPaths[randomBit() ? 1 : 0];
    // Both control points and the end are absolute positions. The end at x -150 is past the left
    // edge, so the walker leaves the view before it becomes idle.
    platform::BezierConfig curve;
    curve.controlPoint1 = refPoint(path[0].x, path[0].y);
    curve.controlPoint2 = refPoint(path[1].x, path[1].y);
    curve.endPosition = refPoint(path[2].x, path[2].y);
    walker->applyAction(platform::BezierTo::create(seconds, curve));
}

void DuckShooting::GenerateWalkingDuck_Yellow(float) {
    // Only this walking pool has several ducks to choose from.
    walk(WalkYellow, idleDuck(WalkYellow), walkingSeconds_);
}
void DuckShooting::GenerateWalkingDuck_White(float) { walk(WalkWhite, 0, walkingSeconds_); }
void DuckShooting::GenerateWalkingDuck_Black(float) { walk(WalkBlack, 0, walkingSeconds_ + 1); }
void DuckShooting::GenerateWalkingDuck_Color(float) { walk(WalkColor, 0, walkingSeconds_ - 1); }

// The crossing moves the boat; the rocking and bobbing run on its body, so that neither move-to nor
// move-by overrides the other.
void DuckShooting::MoveBoat(float) {
    TiqSound::playEffect("watch save the cat.ogg");
    boat_->stopAllActions();
    boat_->setPosition(refPoint(1500, 160));
    const platform::Vec2 end = refPoint(-500, 160);
    boat_->runAction(TiqMoveTo::applyMove(boatSeconds_, end.x, end.y));
    // The rocking is made of relative steps. Stopped half way it would leave a tilt or an offset
    // that the next crossing adds to, so angle and position are reset first.
    boatBody_->stopAllActions();
    boatBody_->setRotation(0);
    boatBody_->setPosition(boat_->contentSize().width / 2, boat_->contentSize().height / 2);
    // One round takes 1.4 s and cancels itself out: -4 and +4 degrees, 5 up and 5 down. Five
    // rounds last 7 s, the whole crossing at level 1; on a 15 s crossing the body is still for the
    // last 8 s.
    boatBody_->runAction(TiqRepeat::applyRepeat(
        TiqSequence::applySequence(TiqRotateBy::applyRotate(0.5f, -4), TiqMoveBy::applyMove(0.2f, 0, 5),
                                   TiqRotateBy::applyRotate(0.5f, 4), TiqMoveBy::applyMove(0.2f, 0, -5),
                                   nullptr),
        5));
}

// [SECTION] Per frame, clock, levels and end of play

void DuckShooting::update(float) {
    // endPlay() sets gameOver_ by way of Show_Score(), so this happens once.
    if (!gameOver_ && timeLeft_ < 1) endPlay();
    wrapDriftingClouds(clouds_);
    wrapRiverStrips();
    // Once play has ended no level may be set up: it would schedule the generators again behind the board.
    if (!gameOver_) raiseLevels();
    // Taken after raiseLevels(), so a new level counts from this frame. Ducks under way keep the
    // time they started with.
    swimmingSeconds_ = DuckLevel::swimmingSeconds(DUCK_LEVEL_NO);
    walkingSeconds_ = DuckLevel::walkingSeconds(DUCK_LEVEL_NO);
    scoreLabel_.setString(std::to_string(score_));
}

void DuckShooting::endPlay() {
    // Written outright because a bomb can end play while the label still shows a few seconds.
    timeLabel_.setString("00");
    stopAllActions();
    // Stops the generators, the boat and the clock, so nothing new enters behind the board.
    TiqTimer::TiqUnscheduleAllSelectors(this);
    const int best = BestScore::offerAndRead(BestScore::kDuckShooting, score_);
    // The board needs its numbers before Show_Score() opens it.
    board_.setScores(score_, best);
    Show_Score();
}

void DuckShooting::wrapRiverStrips() {
    for (std::size_t i = 0; i < riverStrips_.size(); ++i) {
        TiqImage* strip = riverStrips_[i];
        // Works for exactly two strips: 1 - i is the other one.
        const TiqImage* other = riverStrips_[1 - i];
        if (!strip || !other) continue;
        const float width = strip->boundingBox().size.width;
        // Once a strip has left on the left it joins the other's right end. With a width of 1000,
        // a strip at -1005 and the other at -5, it goes to 995. Measuring from the other strip,
        // not from a fixed x, leaves no gap.
        if (strip->positionX() < -width) strip->applyPositionX(other->positionX() + width);
    }
}

// Every level whose threshold the score passed is set up once, lowest first, so that the highest
// decides the level even when a frame passes several thresholds.
void DuckShooting::raiseLevels() {
    // The threshold must be passed, not just reached: 40 points stay at level 1, 41 give level 2.
    for (int level = DuckLevel::kFirst + 1; level <= DuckLevel::kLastSetUp; ++level)
        if (!levelReached_[static_cast<std::size_t>(level)] && score_ > DuckLevel::forLevel(level).scoreAbove)
            setUpLevel(level);
    const int last = DuckLevel::forLevel(DuckLevel::kLastSetUp).scoreAbove;
    if (score_ > last) {
        // Above 400 points only the number goes on rising, while timers and signs stay as level 11
        // set them. 401 / 40 + 1 is 11, already announced by setUpLevel(), so the comparison below
        // prevents a second announcement; 440 gives 12.
        const int level = score_ / DuckLevel::kPointsPerLevel + 1;
        if (level != DUCK_LEVEL_NO) {
            DUCK_LEVEL_NO = level;
            levelLabel_.setString(numbered(PlainLevelBoard::levelFormat(language_), DUCK_LEVEL_NO));
            LevelUpAnimation();
        }
    }
}

void DuckShooting::setUpLevel(int level) {
    // Marks the level as done, so raiseLevels() does not start it again in the next frame.
    levelReached_[static_cast<std::size_t>(level)] = true;
    DUCK_LEVEL_NO = level;
    levelLabel_.setString(numbered(PlainLevelBoard::levelFormat(language_), DUCK_LEVEL_NO));
    const DuckLevel& row = DuckLevel::forLevel(level);
    scheduleLevelTimers(row);
    LevelUpAnimation();
    // Signs add up, as earlier ones are not hidden here: level 2 shows bombs on yellow 0 and black
    // 4, and level 3 adds the clock on yellow 1.
    for (int i = 0; i < row.signCount; ++i) {
        const DuckSign& sign = row.signs[static_cast<std::size_t>(i)];
        if (TiqImage* picture = signs_[sign.black ? 1 : 0][static_cast<std::size_t>(sign.index)])
            picture->applyHidden(false);
    }
}

// Both copies fly to the black level label.
void DuckShooting::LevelUpAnimation() {
    ++levelUps_;
    levelUpLabels_.announce(DuckCaptions::levelUp(language_),
                            LevelLabelPair::flyTo(kLevelLabelShadow, kLevelLabelShadow));
}

void DuckShooting::StartTimer(float) {
    // Stops at zero and after a bomb has gone below it; update() then ends play.
    if (timeLeft_ <= 0) return;
    --timeLeft_;
    timeLabel_.setString(std::to_string(timeLeft_));
}

void DuckShooting::Show_Score() {
    // Touches must stay on, since the board's home and replay buttons come through
    // xtTouchesBegan().
    setTouchEnabled(true);
    if (endStars_) {
        endStars_->stopSystem();
        endStars_->resetSystem();
    }
    fun_Hide_Settings();
    // From here on touches no longer aim, fire or score.
    gameOver_ = true;
    for (TiqImage* strip : riverStrips_)
        if (strip) strip->stopAllActions();
    levelUpLabels_.shrinkAway();
    board_.open();
}
