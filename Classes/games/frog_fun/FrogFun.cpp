/*
 * Plays one round by keeping the frog at a fixed x and moving the row of stands, coins and bonuses
 * past it. A tap leads to jump, which locks further taps and schedules fun_ShowMainFrog; that
 * looks for a stand under the frog and goes on to land or fall, and both end up in collect. The
 * stages of a fall are tied together by timer delays alone, so their order depends on those
 * numbers. Meanwhile fun_Timer counts down, and endOfPlay hands the coins to the score board. Once
 * gameOver_ is set, a late landing no longer changes the result.
 */
#include "games/frog_fun/FrogFun.h"

#include "games/frog_fun/FrogCaptions.h"

#include <string>

#include "menus/BestScore.h"
#include "menus/CaptionLanguage.h"
#include "menus/CountUpScoreBoard.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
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
#include "toolkit/TiqString.h"
#include "toolkit/TiqTimer.h"

namespace {

// Spacing of the three ripple strips in layout units; a strip that has moved this far left goes
// behind the other two.
constexpr float kRippleWidth = 2048;
constexpr float kRippleStep = 50;
constexpr float kBankStep = 10;
constexpr float kBankWrapMargin = 88;  // points past the left edge
constexpr float kRemoveLeftOf = -500;
// Wait shared by the frog's parts and the row, so that both return between 2.0 and 2.2 s after a
// fall. The 2.3 s and 2.5 s delays in fall are separate numbers and must stay later than that.
constexpr float kFallBackSeconds = 2.0f;
constexpr platform::Vec2 kBodyHome{512, 288}, kEyeLeftHome{532, 326}, kEyeRightHome{554, 329},
    kBlinkHome{543, 330};
constexpr platform::Vec2 kBoardCoinAt{84, 122}, kClockAt{963, 580};
constexpr platform::Vec2 kRiseFrom{512, 310}, kRiseTo{512, 510};
// Read with the same index as kRiseZ: the 1.05 copy lies at the back (5), the 1.0 copy above it
// (6) and the 0.9 copy in front (7).
constexpr float kRiseScales[3] = {1.0f, 1.05f, 0.9f};
constexpr int kRiseZ[3] = {6, 5, 7};

struct StandPicture {
    int upTo;
    const char* file;
};
// Must stay sorted by upTo, because standPicture takes the first entry that fits.
constexpr StandPicture kStandPictures[] = {{50, "froge_stand.png"},
                                           {100, "froge_stand_White.png"},
                                           {150, "froge_stand_Green.png"},
                                           {200, "froge_stand_GrennDark.png"}};

// The pattern must take exactly one int. Both ends are included: "Water_Ring_Anim1%d.png" with 1
// to 8 gives Anim11 to Anim18.
TiqArray* numberedFiles(const char* pattern, int first, int last) {
    TiqArray* names = TiqArray::create();
    for (int i = first; i <= last; ++i) names->setObject(TiqString::stringWithFormat(pattern, i));
    return names;
}

}  // namespace

// Stand 50 still gets the first picture, stand 51 the white one, and everything from 201 on falls
// through to red.
const char* FrogFun::standPicture(int standsMade) {
    for (const StandPicture& picture : kStandPictures)
        if (standsMade <= picture.upTo) return picture.file;
    return "froge_stand_Red.png";
}

// Half a unit: far below the 200-unit steps of the row, far above a float's rounding.
float FrogFun::tolerance() const { return 0.5f * refU(); }

// [SECTION] Creation

bool FrogFun::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    // The row needs its layer before the first stand is added, and language_ must be set before
    // the captions below are picked.
    row_ = FrogRow(this);
    language_ = CaptionLanguage::currentKey();

    addScenery();
    addHud();
    // The first call puts down the starting stand and the frog, the second adds the first batch,
    // so there is somewhere to jump to before any landing.
    fun_GenerateStand();
    fun_GenerateStand();
    splash_ = addLayoutPicture("Frog_Down_Water_Anim1.png", kParkedPlace, kParkedPlace, 7);
    // Anim18 is also the last frame of the ring animation in collect, so the ring rests on the
    // same picture before and after it plays.
    waterRing_ = addLayoutPicture("Water_Ring_Anim18.png", 512, 210, 5);
    clockBack_ = addPicture("timer_background.png", kClockAt.x, kClockAt.y, 20);
    clockLabel_ = platform::Label::create(std::to_string(kPlaySeconds), "CHEESEBU_1", 30);
    clockLabel_->setColor(platform::Color3B::black());
    clockLabel_->setPosition(refPoint(963, 585));
    clockLabel_->setScale(refS());
    addChild(clockLabel_, 23);
    if (TiqImage* front = addPicture("timer_foreground.png", kClockAt.x, kClockAt.y, 22)) front->applyScale(refS());
    if (clockBack_) clockBack_->applyScale(refS());
    addRiseLabels(coinLabels_, FrogCaptions::coin(language_));
    addRiseLabels(bonusLabels_, FrogCaptions::bonus(language_));
    clockStars_ = addStars(kClockAt);
    coinStars_ = addStars(kBoardCoinAt);
    fun_Create_Lev_Comp();
    addSettingsOverlay();
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_StartSound, 0.5f);
    setTouchEnabled(true);
    addFinishStars();
    addCornerShortcuts(std::nullopt, 2.0f, false);
    return true;
}

void FrogFun::addScenery() {
    addLayoutPicture("Frog_sky.png", 512, 577, 4);
    addLayoutPicture("Frog_sun.png", 312 + randomUnit() * 355, 608 + randomUnit() * 86, 4);
    float x = 0;
    // The strips are chained by their left edges, each starting where the scaled width of the one
    // before ends. Odd strips are mirrored so that neighbours meet at matching edges. The number
    // of strips must stay even, or the first strip would follow one of its own kind when it wraps.
    for (std::size_t i = 0; i < bank_.size(); ++i) {
        TiqImage* strip = addLayoutPicture("Frong_Main_Background.png", 0, 384, 5);
        if (!strip) continue;
        strip->applyAnchorPoint(0, 0.5f);
        strip->applyPositionX(x);
        strip->applyFlipX(i % 2 == 1);
        x += strip->boundingBox().size.width;
        bank_[i] = strip;
    }
    fun_setCloud();
    addLayoutPicture("Frog_river.png", 512, 384, 3);
    fun_SetRiverAnimation();
    TiqTimer::TiqSchedule(this, &FrogFun::fun_RiverMove, 0.5f);
}

void FrogFun::fun_setCloud() { addClouds("frog_Cloud%d.png", 3); }

void FrogFun::fun_SetRiverAnimation() {
    for (std::size_t i = 0; i < ripples_.size(); ++i) {
        TiqImage* ripple = addLayoutPicture("Frog_river_animtion.png", kRippleWidth * static_cast<float>(i), 217, 4);
        if (ripple) ripple->applyAnchorPoint(0, 0.5f);
        ripples_[i] = ripple;
    }
}

void FrogFun::addHud() {
    addLayoutPicture("Coin_score_board.png", 122, 127, 20);
    boardCoin_ = addPicture("Scoreboard_Coin.png", kBoardCoinAt.x, kBoardCoinAt.y, 21);
    if (boardCoin_) boardCoin_->applyScale(refS());
    coinsLabel_ = platform::Label::create("0", "CHEESEBU_1", 50);
    coinsLabel_->setColor({215, 0, 0});
    coinsLabel_->setPosition(refPoint(152, 127));
    coinsLabel_->setScaleX(refU());
    coinsLabel_->setScaleY(refV());
    addChild(coinsLabel_, 22);
}

// Stacks three copies of one text in near black and white at slightly different sizes, which gives
// the letters an outline. They stay hidden until rise runs them.
void FrogFun::addRiseLabels(std::array<platform::Label*, 3>& labels, const char* text) {
    const platform::Color3B colours[3] = {{1, 1, 1}, platform::Color3B::white(), platform::Color3B::white()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        platform::Label* label = platform::Label::create(text, "impact_3", 50);
        label->setColor(colours[i]);
        label->setScale(kRiseScales[i] * refS());
        label->setPosition(refPoint(kRiseFrom.x, kRiseFrom.y));
        label->setVisible(false);
        addChild(label, kRiseZ[i]);
        labels[i] = label;
    }
}

platform::ParticleSystem* FrogFun::addStars(platform::Vec2 at) {
    platform::ParticleSystem* stars = platform::ParticleSystem::create("new_Frog_Small_Particle.plist");
    if (!stars) return nullptr;
    // Stopped right after creation so that the stars do not play on entry; the resetSystem calls
    // start them when something is collected.
    stars->stopSystem();
    stars->setPosition(refPoint(at.x, at.y));
    stars->setScale(refS());
    addChild(stars, 50);
    return stars;
}

void FrogFun::addFinishStars() {
    finishStars_ = platform::ParticleSystem::create("ANimalParticle_LevelFinish1.plist");
    if (!finishStars_) return;
    finishStars_->stopSystem();
    finishStars_->setPosition(0, 0);
    finishStars_->setScaleX(refU());
    finishStars_->setScaleY(refV());
    addChild(finishStars_, 80);
}

void FrogFun::fun_Create_Lev_Comp() {
    board_ = CountUpScoreBoard::build(*this, FrogCaptions::boardLook(language_), platform::menuSelector(&FrogFun::fun_btnHomeAction),
                                      platform::menuSelector(&FrogFun::fun_btnreplayAction));
    // Shows the stored best from the start, so the board is right even when a round without coins
    // ends without a count-up.
    if (board_) board_->setBest(BestScore::read(BestScore::kFrogFun));
}

void FrogFun::fun_StartSound(float) { TiqSound::playEffect("hey collect the coins.ogg"); }

// [SECTION] Stands

void FrogFun::fun_GenerateStand() {
    if (!firstStandMade_) {
        addStartingStandAndFrog();
        return;
    }
    const int count = static_cast<int>(platform::Random::next() % 5) + 1;
    for (int i = 0; i < count; ++i) {
        ++standsMade_;
        platform::Node* before = row_.last(FrogRow::kStands);
        // The first stand of a batch is 400 units from the last one and the rest are 200 apart,
        // which leaves exactly one empty place between batches. With the last stand at 512 and a
        // count of 3, the new ones are at 912, 1112 and 1312, so a short jump from 512 misses at
        // 712. A stand whose picture fails to load is skipped, and the next is measured from the
        // last real one.
        const float x = (before ? before->positionX() : kFrogX * refU()) + (i == 0 ? kLongJump : kShortJump) * refU();
        TiqImage* stand = TiqImage::imageAdd(standPicture(standsMade_));
        if (!stand) continue;
        stand->applyScaleX(refU());
        stand->applyScaleY(refV());
        stand->applyPosition(x, kStandY * refV());
        row_.add(FrogRow::kStands, stand, 6);
        addPickup(stand);
    }
}

void FrogFun::addPickup(platform::Node* stand) {
    // A draw from 1 to 10: two values give a coin, one gives a bonus, and the other seven leave
    // the stand empty. The pickup shares the stand's x, which is how collect finds it.
    const unsigned draw = platform::Random::next() % 10 + 1;
    const float x = stand->positionX(), y = kPickupY * refV();
    if (draw == 1 || draw == 5) {
        TiqImage* coin = TiqImage::imageAdd("Frog_Get_Coin_Shedow.png");
        if (!coin) return;
        coin->applyScale(refS());
        coin->applyPosition(x, y);
        // The unscaled size is used because the child is placed in the coin's own space, which
        // already carries the scale. As a child, the coin picture follows every move of its
        // shadow.
        const platform::Size size = coin->contentSize();
        TiqImage::imageAdd(coin, "Frog_Get_Coin.png", size.width / 2, size.height / 2);
        row_.add(FrogRow::kCoins, coin, 12);
    } else if (draw == 9) {
        TiqImage* bonus = TiqImage::imageAdd("Frog_Time-plus.png");
        if (!bonus) return;
        bonus->applyScale(refS());
        bonus->applyPosition(x, y);
        row_.add(FrogRow::kBonuses, bonus, 12);
    }
}

void FrogFun::addStartingStandAndFrog() {
    // The starting stand counts as number 1 and gets no pickup.
    standsMade_ = 1;
    firstStandMade_ = true;
    if (TiqImage* stand = TiqImage::imageAdd(standPicture(standsMade_))) {
        stand->applyScaleX(refU());
        stand->applyScaleY(refV());
        stand->setPosition(refPoint(kFrogX, kStandY));
        row_.add(FrogRow::kStands, stand, 6);
    }
    addFrog();
}

void FrogFun::addFrog() {
    body_ = addLayoutPicture("frog_Main.png", kBodyHome.x, kBodyHome.y, 8);
    eyeLeft_ = addPicture("Frog_Eye_left.png", kEyeLeftHome.x, kEyeLeftHome.y, 9);
    eyeRight_ = addPicture("Frog_Eye_right.png", kEyeRightHome.x, kEyeRightHome.y, 9);
    for (TiqImage* eye : {eyeLeft_, eyeRight_})
        if (eye) eye->applyScale(refS());
    blink_ = addLayoutPicture("Frog_Eye_Anim1.png", kBlinkHome.x, kBlinkHome.y, 10);
    startBlinking();
    // A second, hidden figure with its own eyes as children, so that one hide and one jump action
    // move the whole frog during a leap.
    jumpFrog_ = addLayoutPicture("frog_Jump.png", kBodyHome.x, kBodyHome.y, 8);
    if (!jumpFrog_) return;
    jumpFrog_->applyHidden(true);
    const platform::Size size = jumpFrog_->contentSize();
    TiqImage::imageAdd(jumpFrog_, "Frog_Eye_left.png", size.width / 1.4f, size.height / 1.2f);
    TiqImage::imageAdd(jumpFrog_, "Frog_Eye_right.png", size.width / 1.28f, size.height / 1.19f);
}

// One round is a 3 s wait and three frames of 0.05 s. It ends on Anim1, the picture shown while
// waiting, so the eye is left open. Also called from putFrogBack, whose stopAllActions ends the
// endless action.
void FrogFun::startBlinking() {
    if (!blink_) return;
    platform::ActionInterval* frames =
        TiqFrameAnimation::applyFrame(0.05f, TiqArray::ofNames({"Frog_Eye_Anim2.png", "Frog_Eye_Anim3.png", "Frog_Eye_Anim1.png"}));
    if (!frames) return;
    blink_->applyAction(TiqRepeatForever::applyRepeatForever(
        TiqSequence::applySequence(TiqDelayTime::applyDelayTime(3.0f), frames, nullptr)));
}

// The limit is about 1000 units behind the frog. A fall brings the row back by just 200, so a
// stand removed here would not have been needed again.
void FrogFun::fun_RemoveStand() { row_.removeLeftOf(kRemoveLeftOf * refU()); }

// [SECTION] Scenery

// Each strip is wrapped before its step starts: a wrap set while the step's move runs would be
// undone by the move, and the ripples would drift off for good. The step moves by its distance, so
// a step that has not quite finished adds to the next one instead of being cut short.
void FrogFun::fun_RiverMove(float) {
    const float width = kRippleWidth * refU();
    for (std::size_t i = 0; i < ripples_.size(); ++i) {
        TiqImage* strip = ripples_[i];
        // The strip before the first one is the last, hence the modulo. Placing a strip relative
        // to its neighbour keeps any overshoot: after 41 steps strip 0 is at -2050 and strip 2 at
        // 2046, so strip 0 goes to 4094 and the spacing stays 2048.
        TiqImage* before = ripples_[(i + ripples_.size() - 1) % ripples_.size()];
        if (strip && before && strip->positionX() <= -width + tolerance())
            strip->applyPositionX(before->positionX() + width);
    }
    for (TiqImage* strip : ripples_)
        if (strip) strip->applyAction(TiqMoveBy::applyMove(0.5f, -kRippleStep * refU(), 0));
}

// Runs once per jump and moves the bank 10 units whatever the jump's length, far less than the
// row, so the bank seems distant. Wrapping comes before the moves here as well, for the same
// reason as with the ripples.
void FrogFun::fun_backGround_Move() {
    const float wrapAt = -platform::Director::shared().winSize().width - kBankWrapMargin;
    for (std::size_t i = 0; i < bank_.size(); ++i) {
        TiqImage* strip = bank_[i];
        TiqImage* before = bank_[(i + bank_.size() - 1) % bank_.size()];
        if (strip && before && strip->positionX() <= wrapAt)
            strip->applyPositionX(before->positionX() + before->boundingBox().size.width);
    }
    for (TiqImage* strip : bank_)
        if (strip) strip->applyAction(TiqMoveBy::applyMove(0.2f, -kBankStep * refU(), 0));
}

// [SECTION] Touches

void FrogFun::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchLocation_ = convertToNodeSpace(touches.front()->location());
    // The shortcut leaves the game: its tap is not also a jump in the scene fading out.
    if (touchCornerShortcuts(touchLocation_)) return;
    // A tap during a jump or a fall is dropped, not kept for later.
    if (!tapEnabled_) return;
    const float middle = kFrogX * refU();
    // A tap exactly on the middle line matches neither branch and does nothing.
    if (touchLocation_.x < middle)
        jump(kShortJump, kShortSeconds, "frog jump on tap.ogg");
    else if (touchLocation_.x > middle)
        jump(kLongJump, kLongSeconds, "frog_frog jump on tap.ogg");
}

// Jumps start on touch down alone; moving or lifting a finger just updates the stored place.
void FrogFun::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchLocation_ = convertToNodeSpace(touches.front()->location());
}

void FrogFun::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (!touches.empty()) touchLocation_ = convertToNodeSpace(touches.front()->location());
}

// [SECTION] Jumps, landing and falling

void FrogFun::jump(float distance, float seconds, const char* sound) {
    if (jumpSoundId_ != 0) TiqSound::stopEffect(jumpSoundId_);
    jumpSoundId_ = TiqSound::playEffect(sound);
    fun_backGround_Move();
    // The clock waits for the first jump, so time spent looking at the scene costs nothing, and
    // the flag keeps the timer from being scheduled twice.
    if (firstTapPending_) {
        TiqTimer::TiqSchedule(this, &FrogFun::fun_Timer, 1.0f);
        firstTapPending_ = false;
    }
    // Stays locked until land or fun_TapOn. The row's targets are computed from current positions,
    // so a second jump during the move would start from a half-way place and leave the stands off
    // the frog's grid.
    tapEnabled_ = false;
    fun_HideMainFrog();
    // The frog only goes up and down; the row's move below, which lasts equally long, makes the
    // leap look forward.
    if (jumpFrog_) jumpFrog_->applyAction(TiqJumpBy::applyJump(seconds, 0, 0, 80 * refV(), 1));
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_ShowMainFrog, seconds);
    const float shift = distance * refU();
    // Coins and bonuses are shifted together with the stands, so each pickup stays above its own
    // stand.
    row_.forEachNode([&](platform::Node* node) {
        node->runAction(TiqMoveTo::applyMove(seconds, node->positionX() - shift, node->positionY()));
    });
}

void FrogFun::fun_HideMainFrog() {
    for (TiqImage* part : {body_, eyeLeft_, eyeRight_, blink_})
        if (part) part->applyHidden(true);
    if (jumpFrog_) jumpFrog_->applyHidden(false);
}

// Actions step before timers in a frame, so the row's moves have ended when this runs; the test
// still allows a float's rounding of their last step.
void FrogFun::fun_ShowMainFrog(float) {
    if (row_.firstAt(FrogRow::kStands, kFrogX * refU(), tolerance()))
        land();
    else
        fall();
}

// The row has come to rest here, as fun_GenerateStand needs. collect goes first, while the stand
// and pickup just reached are at the frog's x.
void FrogFun::land() {
    tapEnabled_ = true;
    for (TiqImage* part : {body_, eyeLeft_, eyeRight_, blink_})
        if (part) part->applyHidden(false);
    if (jumpFrog_) jumpFrog_->applyHidden(true);
    collect();
    squat(body_, 10);
    for (TiqImage* part : {eyeLeft_, eyeRight_, blink_}) squat(part, 5);
    fun_GenerateStand();
    fun_RemoveStand();
}

// The negative height turns the jump into a dip, and with no distance the part ends where it
// began.
void FrogFun::squat(TiqImage* part, float height) {
    if (part) part->runAction(TiqJumpBy::applyJump(0.1f, 0, 0, -height * refV(), 1));
}

// Also called 2.3 s after a fall, because the frog may have been put back on a stand it had
// skipped, with its pickup still there.
void FrogFun::collect() {
    if (waterRing_) {
        waterRing_->stopAllActions();
        if (platform::ActionInterval* ring = TiqFrameAnimation::applyFrame(0.05f, numberedFiles("Water_Ring_Anim1%d.png", 1, 8)))
            waterRing_->runAction(ring);
    }
    const float x = kFrogX * refU();
    if (platform::Node* stand = row_.firstAt(FrogRow::kStands, x, tolerance()))
        stand->runAction(TiqJumpBy::applyJump(0.1f, 0, 0, -5 * refV(), 1));
    row_.forEachAt(FrogRow::kCoins, x, tolerance(), [&](platform::Node* coin) { collectCoin(coin); });
    row_.forEachAt(FrogRow::kBonuses, x, tolerance(), [&](platform::Node* bonus) { collectBonus(bonus); });
}

// Coins and bonuses count while the clock still runs: the clock shows the seconds left, so one
// taken while it shows 1 counts.
void FrogFun::collectCoin(platform::Node* coin) {
    TiqSound::playEffect("collect coin.ogg");
    // The count changes at once, but the label follows 0.3 s later in fun_ResertCoinParticle, when
    // the coin reaches the board. After the end of play the coin still flies, yet adds nothing, so
    // the total given to the board stays valid.
    if (!gameOver_) ++coins_;
    const platform::Vec2 to = boardCoin_ ? boardCoin_->position() : refPoint(kBoardCoinAt.x, kBoardCoinAt.y);
    // Ends any move of the row still on this coin, which would otherwise pull against the flight
    // to the board.
    coin->stopAllActions();
    coin->runAction(TiqSequence::applySequence(TiqMoveTo::applyMove(0.3f, to.x, to.y), TiqHide::create(),
                                               TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()),
                                               nullptr));
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_ResertCoinParticle, 0.3f);
    rise(coinLabels_);
}

void FrogFun::collectBonus(platform::Node* bonus) {
    TiqSound::playEffect("time increase.ogg");
    // Added before the flight ends, so a tick in those 0.3 s already counts with it: a clock at 1
    // becomes 4, and the next tick shows 3 instead of ending play.
    if (!gameOver_) timeLeft_ += kBonusSeconds;
    const platform::Vec2 to = clockBack_ ? clockBack_->position() : refPoint(kClockAt.x, kClockAt.y);
    bonus->stopAllActions();
    bonus->runAction(TiqSequence::applySequence(TiqMoveTo::applyMove(0.3f, to.x, to.y), TiqHide::create(),
                                                TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()),
                                                nullptr));
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_ResertTimerParticle, 0.3f);
    rise(bonusLabels_);
}

// The steps of zero length put the label back to its start place and half size while it is hidden,
// since the last run left it at the top. It then grows and rises for 0.5 s, holds for 0.1 s and
// hides. A second pickup during this restarts the rise.
void FrogFun::rise(const std::array<platform::Label*, 3>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        platform::Label* label = labels[i];
        if (!label) continue;
        label->stopAllActions();
        const float scale = kRiseScales[i] * refS();
        label->runAction(TiqSequence::applySequence(
            TiqHide::create(), TiqMoveTo::applyMove(0, kRiseFrom.x * refU(), kRiseFrom.y * refV()),
            TiqScaleTo::applyScale(0, refS() / 2), TiqShow::create(),
            TiqSpawn::applySpawn(TiqScaleTo::applyScale(0.5f, scale),
                                 TiqMoveTo::applyMove(0.5f, kRiseTo.x * refU(), kRiseTo.y * refV()), nullptr),
            TiqDelayTime::applyDelayTime(0.1f), TiqHide::create(), nullptr));
    }
}

// Timeline in seconds: voice at 0.5, frog and row return from 2.0 to 2.2, collect at 2.3, taps
// again at 2.5. Moving the collect before 2.2 would look for a stand while the row is still
// sliding.
void FrogFun::fall() {
    if (jumpSoundId_ != 0) TiqSound::stopEffect(jumpSoundId_);
    jumpSoundId_ = TiqSound::playEffect("frog jump in water.ogg");
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_Frog_In_Water, 0.5f);
    tapEnabled_ = false;
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_TapOn, 2.5f);
    if (jumpFrog_) jumpFrog_->applyHidden(true);
    if (splash_) {
        splash_->stopAllActions();
        splash_->setPosition(refPoint(512, 280));
        // Ten frames of 0.15 s take 1.5 s, so the splash is parked before the frog comes back at
        // 2.0 s.
        if (platform::ActionInterval* frames =
                TiqFrameAnimation::applyFrame(0.15f, numberedFiles("Frog_Down_Water_Anim%d.png", 1, 10)))
            splash_->runAction(TiqSequence::applySequence(
                frames, TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()), nullptr));
    }
    putFrogBack(body_, kBodyHome);
    putFrogBack(eyeLeft_, kEyeLeftHome);
    putFrogBack(eyeRight_, kEyeRightHome);
    putFrogBack(blink_, kBlinkHome);
    // One short step back is enough for either jump, because a gap is one place wide. A short jump
    // from the last stand of a batch returns to that stand; a long jump from the one before it
    // returns to the last stand, 200 units further on than it started.
    const float back = kShortJump * refU();
    row_.forEachNode([&](platform::Node* node) {
        node->runAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(kFallBackSeconds),
            TiqMoveTo::applyMove(0.2f, node->positionX() + back, node->positionY()), nullptr));
    });
    TiqTimer::TiqScheduleOnce(this, &FrogFun::fun_Check_Back_Coin_Time, 2.3f);
}

void FrogFun::putFrogBack(TiqImage* part, platform::Vec2 home) {
    if (!part) return;
    part->stopAllActions();
    const platform::Vec2 to = refPoint(home.x, home.y);
    // Only the blinking eye needs a restart. For the other parts this is null, which simply ends
    // the action list early.
    platform::FiniteTimeAction* blinkAgain =
        part == blink_ ? TiqCallFunc::create(this, &FrogFun::startBlinking) : nullptr;
    part->runAction(TiqSequence::applySequence(
        TiqDelayTime::applyDelayTime(kFallBackSeconds), TiqFadeOut::applyFadeOut(0),
        TiqMoveTo::applyMove(0, 512 * refU(), 200 * refV()), TiqShow::create(),
        TiqSpawn::applySpawn(TiqFadeIn::applyFadeIn(0.2f), TiqJumpTo::applyJump(0.2f, to.x, to.y, 100 * refV(), 1),
                             nullptr),
        blinkAgain, nullptr));
}

void FrogFun::fun_Frog_In_Water(float) {
    playRandomVoiceReplacing({"better luck next time.ogg", "come on you can do better.ogg", "oh.ogg",
                              "ops you fall in the water.ogg", "you falled down under water.ogg"},
                             fallVoiceId_);
}

void FrogFun::fun_Check_Back_Coin_Time(float) { collect(); }

void FrogFun::fun_TapOn(float) { tapEnabled_ = true; }

void FrogFun::fun_ResertCoinParticle(float) {
    if (coinsLabel_) coinsLabel_->setString(std::to_string(coins_));
    if (coinStars_) {
        coinStars_->stopSystem();
        coinStars_->resetSystem();
    }
}

void FrogFun::fun_ResertTimerParticle(float) {
    // A bonus taken after the end of play adds no time, so the clock stays as it is and no stars
    // play.
    if (gameOver_) return;
    if (clockLabel_) clockLabel_->setString(std::to_string(timeLeft_));
    if (clockStars_) {
        clockStars_->stopSystem();
        clockStars_->resetSystem();
    }
}

// [SECTION] Clock, voices and end of play

// The clock shows the seconds left after each tick, and play ends on the tick that shows 0: a
// second shown on the clock is a second in which coins count.
void FrogFun::fun_Timer(float) {
    --timeLeft_;
    if (clockLabel_) clockLabel_->setString(std::to_string(timeLeft_));
    if (timeLeft_ >= 0 && timeLeft_ <= 14) playProgressVoices();
    if (timeLeft_ <= 0) endOfPlay();
}

// Speaks at most one voice per tick and works through the steps in order: at 14 s it takes 6 coins
// to be praised, at 9 s 11, at 4 s 16. voiceStep_ never goes back, so a bonus that lifts the clock
// above 14 again does not repeat the first voice.
void FrogFun::playProgressVoices() {
    struct Step {
        int timeAtMost;
        int coinsAbove;
    };
    static constexpr Step kSteps[] = {{14, 5}, {9, 10}, {4, 15}};
    // The 3 is the length of kSteps and guards the index below; change both together.
    if (voiceStep_ >= 3) return;
    const Step& step = kSteps[voiceStep_];
    if (timeLeft_ > step.timeAtMost) return;
    if (coins_ > step.coinsAbove)
        fun_Sound_Playing_Good();
    else
        fun_Sound_Playing_Bad();
    ++voiceStep_;
}

void FrogFun::fun_Sound_Playing_Good() {
    playRandomVoiceReplacing({"good works.ogg", "jump jump.ogg", "keep going.ogg", "marvelous.ogg"}, praiseId_);
}

void FrogFun::fun_Sound_Playing_Bad() {
    playRandomVoiceReplacing({"quicker quicker.ogg", "move the frog faster.ogg"}, encouragementId_);
}

void FrogFun::endOfPlay() {
    TiqTimer::TiqUnschedule(this, &FrogFun::fun_Timer);
    setTouchEnabled(false);
    fun_Hide_Settings();
    // Set before the board takes the coins, because a jump begun before the last tick can still
    // land afterwards.
    gameOver_ = true;
    if (finishStars_) {
        finishStars_->stopSystem();
        finishStars_->resetSystem();
    }
    if (!board_) return;
    board_->show();
    // With no coins there is nothing to count up, so the stored best is untouched and no closing
    // voice plays.
    if (coins_ < 1) return;
    // Must be read before offer stores a new best; otherwise countedUp would compare the coins
    // with themselves.
    bestBefore_ = BestScore::read(BestScore::kFrogFun);
    // Stored before the count-up, so that leaving the board at once cannot lose a new best.
    if (BestScore::offer(BestScore::kFrogFun, coins_)) board_->setBest(coins_);
    board_->countUp(1, coins_, [this] { countedUp(); });
}

void FrogFun::countedUp() {
    // Equalling the old best counts as a high score: 12 coins against a best of 12 get the praise.
    TiqSound::playEffect(coins_ >= bestBefore_ ? "superb you have score high.ogg" : "that was not a good score.ogg");
}

void FrogFun::fun_btnHomeAction(platform::Ref*) {
    playButtonClick();
    presentTitle();
}

// Nothing in this class resets the counters, flags or row, so a replay depends on getting a new
// layer.
void FrogFun::fun_btnreplayAction(platform::Ref*) {
    playButtonClick();
    presentFresh<FrogFun>();
}
