/*
 * Builds the duck game's scene: init() fixes level and language, then Create_Sprites() lays out
 * scenery, cannon, boat, duck pools and HUD and starts the level 1 timers. Ducks are made once,
 * parked off screen and reused; one counts as idle while no action runs on its own node, so
 * lasting animations belong on its children. Signs, blast and particle systems are also made up
 * front and stay hidden, parked or stopped until play needs them. scheduleLevelTimers() runs again
 * at each level set-up, and signShown() tells the hit rules what a duck carries.
 */
#include "games/duck_shooting/DuckShooting.h"

#include <string>

#include "games/duck_shooting/DuckCaptions.h"
#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "platform/base/Color.h"
#include "platform/director/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kFont = "impact";
constexpr float kHudFontSize = 30;
// Shared by the river picture and its moving strips, so that they stay aligned.
constexpr float kRiverY = 232.167191f;

// How the ducks of one pool are built; addDuck() reads it once per duck.
struct PoolLook {
    const char* body;
    float scale;  // of the reference layout
    int z;
    const char* openEye;
    const char* closedEye;
    bool walking;
    int count;
};

// Rows are indexed by Pool value and must keep the enum's order. The hit tests loop to kPoolSize
// over the pools that have 5 ducks and use index 0 for the pools of one, without a bounds check,
// so a changed count needs those loops changed too.
constexpr std::array<PoolLook, DuckShooting::kPoolCount> kPools = {{
    {"yellow_duck_S.png", 0.5f, 3, "yellow_duck_open_eye.png", "yellow_duck_close_eye.png", false, 5},
    {"black_duck_S.png", 0.5f, 4, "black_duck_open_eye.png", "black_duck_close_eye.png", false, 5},
    {"white_duck_S.png", 0.65f, 5, "white_duck_open_eye.png", "white_duck_close_eye.png", false, 5},
    {"clors_duck_S.png", 0.5f, 6, "color_duck_open_eye.png", "color_duck_close_eye.png", false, 5},
    {"yellow_duck_w.png", 0.5f, 2, "yellow_duck_open_eye.png", "yellow_duck_close_eye.png", true, 5},
    {"clors_duck_w.png", 0.55f, 2, "color_duck_open_eye.png", "color_duck_close_eye.png", true, 1},
    {"white_duck_w.png", 0.5f, 2, "white_duck_open_eye.png", "white_duck_close_eye.png", true, 1},
    {"black_duck_w.png", 0.5f, 2, "black_duck_open_eye.png", "black_duck_close_eye.png", true, 1},
}};

// Each part is drawn over the whole cat, so all stand at its centre.
constexpr DuckShooting::CatParts kKittenParts = {
    "babycat_body.png",        "babycat_ear.png",           "babycat_face.png",
    "babycat_eyeani_1.png",    "babycat_happy.png",         "babycat_eye_ball_L.png",
    "babycat_eye_ball_R.png",  "babycat_eye_outpart_L.png", "babycat_eye_outpart_R.png",
    "babycat_whitepart_L.png", "babycat_whitepart_R.png",   "babycat_tel.png"};
// Same slots in the same order as the kitten's, because addCat() adds both sets in array order.
constexpr DuckShooting::CatParts kMotherCatParts = {
    "cat_body.png",          "cat_ear.png",         "cat_face.png",        "cat_eyeani_1.png",
    "cat_happy.png",         "cat_eye_ball_L.png",  "cat_eye_ball_R.png",  "cat_eye_outpart_L.png",
    "cat_eye_outpart_R.png", "cat_whitepart_L.png", "cat_whitepart_R.png", "cat_tel.png"};

}  // namespace

// [SECTION] Creation

bool DuckShooting::init() {
    if (!MiniGame<XTLayer>::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Level and language must be set before Create_Sprites(): the HUD prints the level number and
    // picks its captions by language_.
    DUCK_LEVEL_NO = 1;
    language_ = CaptionLanguage::currentKey();
    Create_Sprites();
    TiqTimer::TiqScheduleUpdate(this);
    score_ = 0;
    // Has to be set before the first update(), which ends play as soon as timeLeft_ is below 1;
    // the member starts at 0.
    timeLeft_ = kPlaySeconds;
    TiqSound::playEffect("friends you need to shoot the duck.ogg");
    TiqTimer::TiqSchedule(this, &DuckShooting::StartTimer, 1.0f);
    addSettingsOverlay();
    addEndStars();
    addCornerShortcuts(GameRegistry::nextInChain(GameId::DuckShooting), 1.5f);
    return true;
}

void DuckShooting::Create_Sprites() {
    addSkyAndRiver();
    addCannonAndMarker();
    addBoat();
    addPools();
    addHud();
    // Level 1 is set up here by hand, as raiseLevels() starts at level 2.
    levelReached_[1] = true;
    // This also sets boatSeconds_; the swimming and walking times stay 0 until the first update()
    // fills them.
    scheduleLevelTimers(DuckLevel::forLevel(1));
}

void DuckShooting::addSkyAndRiver() {
    addLayoutPicture("skyDuck.png", 512, 560.638367f, 0);
    addLayoutPicture("duck_river.png", 512, kRiverY, 0);
    for (std::size_t i = 0; i < riverStrips_.size(); ++i) {
        TiqImage* strip = addLayoutPicture("Frog_river_animtion.png", 0, kRiverY, 0);
        // A missing picture leaves its slot null, which wrapRiverStrips() checks for.
        if (!strip) continue;
        // With the anchor on the left edge, a strip's x is where it begins; the wrapping
        // arithmetic depends on that.
        strip->applyAnchorPoint(0, 0.5f);
        strip->applyAlpha(255);
        if (i == 1) {
            // The second strip is the mirror image of the first, so the edges that meet are the
            // same edge of the picture and the seam does not show. With a width of 1200 the strips
            // start at 0 and 1200.
            strip->applyFlipX(true);
            if (riverStrips_[0]) strip->applyPositionX(riverStrips_[0]->boundingBox().size.width);
        }
        // The strips move left without end, about 167 per second (50 / 0.3); wrapRiverStrips()
        // brings them back each frame.
        strip->applyAction(TiqRepeatForever::applyRepeatForever(TiqMoveBy::applyMove(0.3f, -50, 0)));
        riverStrips_[i] = strip;
    }
    // The clouds drift by small steps from where they start, instead of flying the frame's path.
    clouds_ = addDriftingClouds("clouds%d.png", 0);
    addLayoutPicture("DuckshutingBackground.png", 512, 384, 0);
}

void DuckShooting::addCannonAndMarker() {
    cannon_ = addLayoutPicture("gun_duck_game.png", 512, -60, 10);
    // The anchor at the bottom centre makes the cannon turn and recoil about its base, the same
    // point aimAngle() measures from.
    if (cannon_) cannon_->applyAnchorPoint(0.5f, 0);
    touchMarker_ = TouchRipple(this, 50, refS());
    const platform::Size window = platform::Director::shared().winSize();
    muzzleFlash_ = platform::ParticleSystem::create("GunParticles.plist");
    if (muzzleFlash_) {
        muzzleFlash_->setScaleX(refU());
        muzzleFlash_->setScaleY(refV());
        muzzleFlash_->setPosition(window.width, window.height / 2);
        // Stopped so that nothing is emitted before the first shot; fireCannon() restarts it with
        // resetSystem().
        muzzleFlash_->stopSystem();
        addChild(muzzleFlash_, 9);
    }
    blast_ = addLayoutPicture("Blast_1_Anim.png", 0, 0, 10);
    // Waits far outside the window until BombBlastAction() moves it to a point.
    if (blast_) blast_->applyPosition(10000, 10000);
}

// The boat's pictures and cats stand on a body node inside the boat, so that the body can rock and
// bob while the boat itself crosses the river.
void DuckShooting::addBoat() {
    // Alpha 0 makes the layer an invisible box. Its size still matters: a touch inside its
    // bounding box fires no shot.
    boat_ = platform::LayerColor::create(platform::Color4B{60, 40, 40, 0}, 345 * refU(), 167 * refV());
    boat_->setPosition(refPoint(1500, 50));
    addChild(boat_, 9);
    boatBody_ = platform::Node::create();
    boatBody_->setContentSize(boat_->contentSize());
    // Anchor and position at the middle let the body rock about the boat's centre. MoveBoat() puts
    // the body back to this same position before each crossing.
    boatBody_->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    boatBody_->setPosition(boat_->contentSize().width / 2, boat_->contentSize().height / 2);
    boat_->addChild(boatBody_);
    // The cats have z 1 and 0, so the part with z 2 is drawn in front of them and they appear to
    // sit inside the boat.
    for (const auto& [file, z] :
         {std::pair{"Boat_dawn.png", 0}, std::pair{"Boat_up.png", 2}, std::pair{"Boat_boart.png", 0}}) {
        TiqImage* part = addLayoutPicture(file, 0, 0, z, boatBody_);
        if (part) part->applyAnchorPoint(0, 0);
    }
    addCat(kKittenParts, 81, 110, {60, 41.504749f}, 1);
    addCat(kMotherCatParts, 99, 133, {140.727036f, 38.505383f}, 0);
}

platform::Node* DuckShooting::addCat(const CatParts& parts, float width, float height, platform::Vec2 at,
                                     int z) {
    // A transparent box, positioned within the boat's body, so the cat rocks along with it. The
    // box is scaled here, while the parts get their centre in reference units: 81 by 110 puts them
    // at (40.5, 55).
    platform::LayerColor* cat =
        platform::LayerColor::create(platform::Color4B{0, 0, 0, 0}, width * refU(), height * refV());
    cat->setPosition(refPoint(at.x, at.y));
    boatBody_->addChild(cat, z);
    for (const char* part : parts) addLayoutPicture(part, width / 2, height / 2, 0, cat);
    return cat;
}

void DuckShooting::addPools() {
    for (int pool = 0; pool < kPoolCount; ++pool)
        for (int i = 0; i < kPools[static_cast<std::size_t>(pool)].count; ++i)
            ducks_[static_cast<std::size_t>(pool)].push_back(addDuck(static_cast<Pool>(pool), i));
}

TiqImage* DuckShooting::addDuck(Pool pool, int index) {
    const PoolLook& look = kPools[static_cast<std::size_t>(pool)];
    TiqImage* duck = TiqImage::imageAdd(look.body);
    // addPools() stores the null as well, so indexes keep matching the table; the code that uses a
    // duck tests for it.
    if (!duck) return nullptr;
    duck->applyScaleX(look.scale * refU());
    duck->applyScaleY(look.scale * refV());
    // Parked to the right of the view, where no tap reaches it. With no action running it is at
    // once available to the generators.
    duck->setPosition(pool == WalkColor ? refPoint(1500, 100) : refPoint(3000, 100));
    addChild(duck, look.z);
    addEyes(duck, look.openEye, look.closedEye);
    if (look.walking) addLegsAndShadow(duck);
    if (pool == SwimColor || pool == WalkColor) addTail(duck);
    // Only these two pools have a row in signs_.
    if (pool == SwimYellow || pool == SwimBlack) addSign(pool, index, duck);
    return duck;
}

void DuckShooting::addEyes(TiqImage* duck, const char* open, const char* closed) {
    // Children are placed in the duck's own unscaled size and inherit its scale, so neither refU()
    // nor refV() is applied.
    const platform::Size size = duck->contentSize();
    TiqImage* eyes = TiqImage::imageAdd(duck, open, size.width / 2, size.height / 2);
    if (!eyes) return;
    duck->reorderChild(eyes, 3);
    // A random frame time keeps the ducks from blinking in step. When randomUnit() gives 0.5 a
    // frame lasts 0.4 s, so the five frames take 2 s and the eyes are shut for 0.4 s of it.
    const float delay = 0.2f + 0.4f * randomUnit();
    // The endless blink must run on the eyes, not on the duck: idleDuck() and walk() take a duck
    // with a running action for one that is under way and would never send it out.
    if (platform::ActionInterval* blink =
            TiqFrameAnimation::applyFrame(delay, TiqArray::ofNames({open, open, open, closed, open})))
        eyes->applyAction(TiqRepeatForever::applyRepeatForever(blink));
}

void DuckShooting::addLegsAndShadow(TiqImage* duck) {
    const platform::Size size = duck->contentSize();
    if (TiqImage* legs = TiqImage::imageAdd(duck, "Duck_leg_1.png", size.width / 2, 12)) {
        duck->reorderChild(legs, 3);
        // Runs on the legs for the same reason as the blink runs on the eyes.
        if (platform::ActionInterval* walk = TiqFrameAnimation::applyFrame(
                0.1f, TiqArray::ofNames({"Duck_leg_1.png", "Duck_leg_2.png", "Duck_leg_3.png"})))
            legs->applyAction(TiqRepeatForever::applyRepeatForever(walk));
    }
    // One z below the legs, so they are drawn over the shadow.
    if (TiqImage* shadow = TiqImage::imageAdd(duck, "duck_sedow.png", size.width / 2, 10))
        duck->reorderChild(shadow, 2);
}

// The feather sits on the duck's back, at the end it swims away from.
void DuckShooting::addTail(TiqImage* duck) {
    const platform::Size size = duck->contentSize();
    if (TiqImage* tail =
            TiqImage::imageAdd(duck, "clors_duck_w_tel.png", size.width * 0.85f, size.height / 1.4f))
        duck->reorderChild(tail, 3);
}

void DuckShooting::addSign(Pool pool, int index, TiqImage* duck) {
    const platform::Size size = duck->contentSize();
    // Even indexes carry a bomb, odd ones a clock. signShown() works out the kind from the same
    // parity, so the two must change together.
    TiqImage* sign = TiqImage::imageAdd(duck, index % 2 == 0 ? "Bomb_Display.png" : "Timer_Display.png",
                                        size.width / 2, size.height * 0.95f);
    if (!sign) return;
    duck->reorderChild(sign, 3);
    // Hidden until setUpLevel() shows it; a hidden sign has no effect on a hit.
    sign->applyHidden(true);
    signs_[pool == SwimBlack ? 1 : 0][static_cast<std::size_t>(index)] = sign;
}

void DuckShooting::addHud() {
    addLayoutPicture("button.png", 130, 130, 3);
    addLayoutPicture("button.png", 920, 130, 3);
    addLayoutPicture("time1.png", 900, 550, 3);
    addLayoutPicture("time2.png", 900, 550, 3);
    const platform::Vec2 scale(refU(), refV());
    // The first position is repeated as kLevelLabelShadow, the target of the level-up captions, so
    // move both together.
    levelLabel_ = HudLabel(this, numbered(PlainLevelBoard::levelFormat(language_), DUCK_LEVEL_NO), kFont,
                           kHudFontSize, {128, 133}, {130, 135}, 4, scale);
    scoreLabel_ = HudLabel(this, "00", kFont, kHudFontSize, {918, 130}, {920, 132}, 4, scale);
    // This text stands until the clock's first tick and so has to agree with kPlaySeconds.
    timeLabel_ = HudLabel(this, "60", kFont, kHudFontSize, {900, 550}, {902, 550}, 4, scale);
    levelUpLabels_ = LevelLabelPair(this, DuckCaptions::levelUp(language_), kFont, 150, 55, refS());
    ScaleInScoreBoard::Look look;
    look.backdrop = "LEVEL_COMPLETE.png";
    look.board = "level_complete_board.png";
    look.ownCaption = DuckCaptions::yourScore(language_);
    look.bestCaption = DuckCaptions::highScore(language_);
    board_ = ScaleInScoreBoard(this, look);
}

void DuckShooting::addEndStars() {
    endStars_ = platform::ParticleSystem::create("ANimalParticle_LevelFinish1.plist");
    if (!endStars_) return;
    endStars_->setScaleX(refU());
    endStars_->setScaleY(refV());
    endStars_->setPosition(0, 0);
    // Kept silent until Show_Score() restarts it.
    endStars_->stopSystem();
    addChild(endStars_, 80);
}

// A timer already scheduled keeps running and takes the new interval.
void DuckShooting::scheduleLevelTimers(const DuckLevel& level) {
    using enum DuckTimer;
    // Read when a crossing starts, so a boat already under way keeps its old time.
    boatSeconds_ = level.boatSeconds;
    // Each timer is paired with its generator by name, so the order here is free; interval() finds
    // the value by the enum. At level 2 this gives MoveBoat 12 s and the yellow swimmers 1 s.
    const std::array<std::pair<DuckTimer, void (DuckShooting::*)(float)>, kDuckTimerCount> timers = {{
        {Boat, &DuckShooting::MoveBoat},
        {SwimYellow, &DuckShooting::GenerateSwimmingDuck_Yellow},
        {SwimColor, &DuckShooting::GenerateSwimmingDuck_Color},
        {SwimWhite, &DuckShooting::GenerateSwimmingDuck_White},
        {SwimBlack, &DuckShooting::GenerateSwimmingDuck_Black},
        {WalkYellow, &DuckShooting::GenerateWalkingDuck_Yellow},
        {WalkBlack, &DuckShooting::GenerateWalkingDuck_Black},
        {WalkWhite, &DuckShooting::GenerateWalkingDuck_White},
        {WalkColor, &DuckShooting::GenerateWalkingDuck_Color},
    }};
    for (const auto& [timer, selector] : timers) {
        const float interval = level.interval(timer);
        // Kept only for timerInterval(); the running timers do not read it.
        intervals_[static_cast<std::size_t>(timer)] = interval;
        TiqTimer::TiqSchedule(this, selector, interval);
    }
}

TiqImage* DuckShooting::sign(Pool pool, int index) const {
    if (pool != SwimYellow && pool != SwimBlack) return nullptr;
    // Row 0 is yellow and row 1 black. The index is not checked and must be below kPoolSize.
    return signs_[pool == SwimBlack ? 1 : 0][static_cast<std::size_t>(index)];
}

DuckShooting::Sign DuckShooting::signShown(Pool pool, int index) const {
    const TiqImage* sign = this->sign(pool, index);
    // Visibility is the whole state of a sign: until its level shows it, the duck scores as a
    // plain one.
    if (!sign || !sign->isVisible()) return Sign::None;
    return index % 2 == 0 ? Sign::Bomb : Sign::Clock;
}
