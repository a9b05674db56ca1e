/*
 * Runs a timed match in which the player taps the button matching the colour of the head egg in
 * the queue. A tap goes through eggButtonTapped() to Egg_Compare(), which cracks a shell, destroys
 * the egg or punishes a wrong colour. Destroyed eggs raise the score, which sets the level and so
 * the shells of new eggs, and they build a combo that adds seconds to the clock. TimerClock()
 * counts those seconds down once a second, then timeUp() locks play and two delayed calls lead to
 * the score board.
 */
#include "games/egg_shooting/Egg_Shooting.h"

#include <algorithm>
#include <string>

#include "menus/BestScore.h"
#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "menus/SnapshotPause.h"
#include "platform/actions/Animate.h"
#include "platform/actions/Animation.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/ProgressTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Random.h"
#include "platform/host/Language.h"
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/demoClass.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kFont = "impact";
// Nests and queued eggs share 14, the buttons and the score plate lie one above them, and cracks
// at 20 are drawn over both. The front scenery picture at 50 is above them all.
constexpr int kEggZ = 14;
constexpr int kButtonZ = 15;
constexpr int kCrackZ = 20;

// Start and end colour of the crack particles of each pattern.
constexpr platform::Color4F kPatternColours[] = {
    {255 / 255.0f, 172 / 255.0f, 0, 1},
    {49 / 255.0f, 157 / 255.0f, 1 / 255.0f, 1},
    {228 / 255.0f, 41 / 255.0f, 1, 1},
    {0, 75 / 255.0f, 1, 1},
};

// Where a shaken egg goes, 0.03 s a step, in reference units from where it stands.
constexpr platform::Vec2 kShakeSteps[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3},  {0, -5},
                                          {-5, 0}, {3, 3},  {0, -4}, {-5, 0},    {3, 3},  {3, 3},
                                          {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

// Each translation needs exactly one %d, because numbered() puts the level number there.
const char* levelFormat(int key) {
    return CaptionLanguage::pick({.zh = "級別 %d",
                                  .fr = "Niveau %d",
                                  .es = "Nivel %d",
                                  .ru = "Уровень %d",
                                  .ja = "レベル %d",
                                  .ar = "مستوى %d",
                                  .en = "Level %d"},
                                 key);
}

const char* bonusCaption(int key) {
    return CaptionLanguage::pick({.zh = "獎勵時間",
                                  .fr = "Bonus !",
                                  .es = "¡Bonus!",
                                  .ru = "Бонус!",
                                  .ja = "ボーナス",
                                  .ar = "وقت إضافي",
                                  .en = "Bonus Time"},
                                 key);
}

const char* gameOverCaption(int key) {
    return CaptionLanguage::pick({.zh = "遊戲結束",
                                  .fr = "Terminé",
                                  .es = "Fin",
                                  .ru = "Конец",
                                  .ja = "おしまい",
                                  .ar = "انتهت اللعبة",
                                  .en = "Game Over"},
                                 key);
}

ScaleInScoreBoard::Look boardLook(int key) {
    ScaleInScoreBoard::Look look;
    look.ownCaption = CaptionLanguage::pick({.zh = "你的 \n 分數",
                                             .fr = "Ton \n score",
                                             .es = "Tu \n puntuación",
                                             .ru = "Твой \n счёт",
                                             .ja = "スコア",
                                             .ar = "نتيجتك",
                                             .en = "Your \n Score"},
                                            key);
    look.bestCaption = CaptionLanguage::pick({.zh = "最高 \n 分數",
                                              .fr = "Meilleur \n score",
                                              .es = "Mejor \n puntuación",
                                              .ru = "Лучший \n счёт",
                                              .ja = "ハイ \n スコア",
                                              .ar = "أعلى \n نتيجة",
                                              .en = "High \n Score"},
                                             key);
    return look;
}

// Each listed file is one frame of secondsEach, so a file named twice in a row simply stays up
// twice as long.
platform::Animate* frames(std::initializer_list<const char*> files, float secondsEach) {
    return platform::Animate::create(
        platform::Animation::createWithFiles(std::vector<std::string>(files.begin(), files.end()), secondsEach));
}

}  // namespace

// [SECTION] Creation

bool Egg_Shooting::init() {
    if (!MiniGameLayer::init()) return false;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    languageId_ = platform::Language::currentValue();
    // Read before the building steps below, since the announcement and the score board pick their
    // captions with it.
    captionKey_ = CaptionLanguage::currentKey();
    Egg_Shooting_Lvl_Count = 0;
    setTouchEnabled(true);

    addScenery();
    secondsLeft_ = kStartSeconds;
    addTimeBar();
    addScoreAndAnnouncement();
    addCombo();
    ripple_ = TouchRipple(this, 50, refS());
    addCannonAndBlast();
    addNestsAndButtons();
    // Has to follow addScoreAndAnnouncement(): drawing an egg's type can announce a level, which
    // needs announcement_ to exist.
    addEggs();
    pause_ = SnapshotPause::addTo(this, 224, 590, refS(), kButtonZ);
    TiqTimer::TiqSchedule(this, &Egg_Shooting::TimerClock, 1.0f);
    // Hides the combo pieces that addCombo() has just put on the layer and sets the combo's count
    // and clock to their starting values.
    ComboStop();
    addScoreBoard();
    addSettingsOverlay();
    finishParticle_ = addFinishParticle();
    addCornerShortcuts(GameRegistry::nextInChain(GameId::EggShooting), 1.5f);
    return true;
}

void Egg_Shooting::addScenery() {
    addLayoutPicture("ES_Sky.png", 512, 558, 0);
    sun_ = addPicture("Sun.png", 220, 620, 0);
    if (sun_) {
        sun_->applyScale(refS());
        sun_->runAction(platform::RepeatForever::create(platform::RotateBy::create(1, 90)));
    }
    addLayoutPicture("ES_Earth.png", 512, 384, 0);
    addLayoutPicture("ES_Earth_Top.png", 512, 384, 50);
}

void Egg_Shooting::addTimeBar() {
    timeBack_ = addLayoutPicture("Progressbar_Back_Part.png", 510, 600, 0);
    timeBar_ = platform::ProgressTimer::create(platform::Sprite::create("Progressbar_Front_Part.png"));
    if (timeBar_ && timeBack_) {
        timeBar_->setType(platform::ProgressTimer::Type::Bar);
        // A midpoint at x 0 with a change rate along x alone makes the bar shrink towards its left
        // end.
        timeBar_->setMidpoint({0, 1});
        timeBar_->setBarChangeRate({1, 0});
        timeBar_->setPercentage(kBarFull);
        // The bar is a child of its background, so it is centred in the background's own unscaled
        // size and inherits its scale. The combo bar is a child of the layer instead and has to be
        // scaled by itself.
        const platform::Size back = timeBack_->contentSize();
        timeBar_->setPosition(back.width / 2, back.height / 2);
        timeBack_->addChild(timeBar_);
    }
    timeMarker_ = addPicture("ES_Egg.png", kMarkerFullX, 600, 0);
    if (timeMarker_) timeMarker_->applyScale(refS());
}

void Egg_Shooting::addScoreAndAnnouncement() {
    addLayoutPicture("Lbl_Button.png", 215, 160, kButtonZ);
    scoreLabel_ = HudLabel(this, "00", kFont, 30, {220, 160}, {220, 162}, kButtonZ, {refU(), refV()});
    announcement_ = LevelLabelPair(this, numbered(levelFormat(captionKey_), 1), kFont, 150, 55, refS());
}

void Egg_Shooting::addCombo() {
    comboBack_ = addLayoutPicture("Combo_Back.png", 895, 590, 0);
    comboBar_ = platform::ProgressTimer::create(platform::Sprite::create("Combo_Front.png"));
    if (comboBar_) {
        comboBar_->setType(platform::ProgressTimer::Type::Bar);
        comboBar_->setMidpoint({0, 1});
        comboBar_->setBarChangeRate({1, 0});
        comboBar_->setPercentage(kBarFull);
        comboBar_->setPosition(refPoint(895, 590));
        comboBar_->setScaleX(refU());
        comboBar_->setScaleY(refV());
        addChild(comboBar_, 0);
    }
    comboMarker_ = addLayoutPicture("Egg_Round.png", kComboMarkerX, 500, 0);
}

void Egg_Shooting::addCannonAndBlast() {
    cannon_ = addLayoutPicture("Cannon1_Anim.png", 100, 250, 0);
    blast_ = addLayoutPicture("LVL_blast_ani_16.png", 400, 430, 20);
}

void Egg_Shooting::addNestsAndButtons() {
    static constexpr const char* kButtonFiles[kButtonCount] = {"ES_Egg1_Btn.png", "ES_Egg2_Btn.png", "ES_Egg3_Btn.png",
                                                               "ES_Egg4_Btn.png"};
    // One handler per button, in tag order, so that entry i serves the pattern i + 1.
    static constexpr void (Egg_Shooting::*kActions[kButtonCount])(platform::Ref*) = {
        &Egg_Shooting::Egg1_BtnAction, &Egg_Shooting::Egg2_BtnAction, &Egg_Shooting::Egg3_BtnAction,
        &Egg_Shooting::Egg4_BtnAction};
    for (int i = 0; i < kButtonCount; ++i) addLayoutPicture("ES_Egg_Nest.png", 400 + 175.0f * i, 125, kEggZ);
    // Tags start at 1 because a tag is compared directly with an egg's pattern; the arrays are
    // indexed by tag - 1.
    for (int tag = 1; tag <= kButtonCount; ++tag) {
        const std::size_t i = static_cast<std::size_t>(tag - 1);
        TiqButtonImage* button = TiqButtonImage::imageAdd(kButtonFiles[i], kButtonFiles[i], this, kActions[i]);
        if (!button) continue;
        button->applyScale(refS());
        button->setTag(tag);
        const platform::Vec2 at = buttonPosition(tag);
        TiqButton* menu = TiqButton::btnAdd(button, this, at.x * refU(), at.y * refV());
        if (menu) reorderChild(menu, kButtonZ);
        // Both halves are kept: bounce() scales the picture, while locking and unlocking the
        // buttons acts on the menu around it.
        buttons_[i] = button;
        buttonMenus_[i] = menu;
    }
}

void Egg_Shooting::addEggs() {
    for (int i = 0; i < EggQueue::kCount; ++i) {
        const int type = Egg_Type_Generator();
        const int pattern = Egg_Pattern_Generator();
        queue_.add(this, i, type, pattern, kEggZ);
    }
}

void Egg_Shooting::addScoreBoard() { board_ = ScaleInScoreBoard(this, boardLook(captionKey_)); }

// [SECTION] Eggs and levels

int Egg_Shooting::Egg_Type_Generator() {
    // The remainder is 0 to 99, so the draw is 1 to 100. At a score of 50 the level index is 3,
    // where draws up to 60 give one shell and 61 to 100 give two.
    const int n = static_cast<int>(platform::Random::next() % 100) + 1;
    level_ = EggShootingLevel::forScore(score_);
    // A level is announced the first time an egg is drawn on it; later draws on the same level
    // stay silent.
    if (!announced_[static_cast<std::size_t>(level_)]) Level_Counter(level_);
    return EggShootingLevel::shellsFor(level_, n);
}

// The two lowest bits give 0 to 3, so adding one covers the four patterns evenly.
int Egg_Shooting::Egg_Pattern_Generator() { return static_cast<int>(platform::Random::next() & 3) + 1; }

// Indexes start at 0 but players count from 1, so index 3 is announced as level 4.
void Egg_Shooting::Level_Counter(int level) {
    announced_[static_cast<std::size_t>(level)] = true;
    Level_Up_Animation(numbered(levelFormat(captionKey_), level + 1));
}

// Serves both level changes and the combo bonus, so the later of two announcements made for one
// egg is the level's: destroyHead() checks the combo before it draws the new egg.
void Egg_Shooting::Level_Up_Animation(const std::string& text) {
    announcement_.announce(text, LevelLabelPair::fadeInPlace());
}

// [SECTION] Buttons

void Egg_Shooting::Egg1_BtnAction(platform::Ref* sender) { eggButtonTapped(sender, 1); }
void Egg_Shooting::Egg2_BtnAction(platform::Ref* sender) { eggButtonTapped(sender, 2); }
void Egg_Shooting::Egg3_BtnAction(platform::Ref* sender) { eggButtonTapped(sender, 3); }
void Egg_Shooting::Egg4_BtnAction(platform::Ref* sender) { eggButtonTapped(sender, 4); }

bool Egg_Shooting::isPaused() const { return pause_ && pause_->isPaused(); }

void Egg_Shooting::eggButtonTapped(platform::Ref*, int tag) {
    // A tap during a pause is dropped here, before it can bounce a button, fire the cannon or
    // touch the score.
    if (isPaused()) return;
    bounce(buttons_[static_cast<std::size_t>(tag - 1)]);
    Egg_Compare(tag);
}

void Egg_Shooting::bounce(TiqButtonImage* button) {
    if (!button) return;
    const float s = refS();
    // Quick taps would otherwise stack several scalings on one button. The targets are absolute
    // sizes, so a bounce cut short still ends at the normal size on the next run.
    button->stopAllActions();
    button->runAction(platform::Sequence::create({platform::ScaleTo::create(0.07f, 1.3f * s),
                                                  platform::ScaleTo::create(0.07f, s),
                                                  platform::ScaleTo::create(0.1f, 1.1f * s),
                                                  platform::ScaleTo::create(0.1f, s)}));
}

// An egg needs as many matching taps as it has shells: one of type 3 is cracked to 2, cracked to 1
// and destroyed by the third tap. The cannon and the blast fire for each matching tap, but not for
// a wrong one.
void Egg_Shooting::Egg_Compare(int tag) {
    if (tag != queue_.head().pattern) {
        wrongColour();
        return;
    }
    Cannon_Shot();
    Blast_Shot();
    if (queue_.head().type <= 1)
        destroyHead();
    else
        crackHead();
}

void Egg_Shooting::wrongColour() {
    ComboStop();
    // Must come before the shaking, because Shake_Effect() takes the egg's current position as its
    // home. An egg caught in mid-slide would otherwise come to rest between two slots.
    queue_.settle();
    for (int i = 0; i < EggQueue::kCount; ++i) Shake_Effect(queue_.at(i).sprite);
    // The buttons stay locked for kLockSeconds, so a second wrong tap cannot start another shake
    // meanwhile.
    Egg_Btn_Disable();
    TiqTimer::TiqScheduleOnce(this, &Egg_Shooting::Egg_Btn_Enable, kLockSeconds);
}

void Egg_Shooting::destroyHead() {
    ++comboCount_;
    // Every egg destroyed at or past kComboStartCount calls this again, which gives a running
    // combo its full time back. The eggs before that count have no time limit between them; only a
    // wrong colour resets them.
    if (comboCount_ >= kComboStartCount) ComboStart();
    if (comboActive_) ComboCheck();
    // Counted before the new egg is drawn, because Egg_Type_Generator() takes the level from
    // score_. Going from 15 to 16 moves the level index from 0 to 1, and the egg drawn here
    // already belongs to it.
    ++score_;
    scoreLabel_.setString(std::to_string(score_));
    const int type = Egg_Type_Generator();
    const int pattern = Egg_Pattern_Generator();
    queue_.advance(type, pattern);
}

void Egg_Shooting::crackHead() {
    EggQueue::Egg& egg = queue_.head();
    // The effect depends on the shells before this tap: two shells use the cover pieces, three or
    // four the fork pieces.
    platform::ParticleSystem* crack =
        platform::ParticleSystem::create(egg.type == 2 ? "Cover_Crack_Particals.plist" : "Fork_Crack_Particals.plist");
    if (crack && egg.sprite) {
        crack->setPosition(egg.sprite->position());
        crack->setScaleX(refU());
        crack->setScaleY(refV());
        // A four-shell egg keeps the colours set in the particle file; the others take the colour
        // of their pattern.
        if (egg.type != EggShootingLevel::kMaxShells) {
            const platform::Color4F colour = kPatternColours[egg.pattern - 1];
            crack->setStartColor(colour);
            crack->setEndColor(colour);
        }
        // One system per crack: it goes once its pieces have fallen.
        crack->setAutoRemoveOnFinish(true);
        addChild(crack, kCrackZ);
    }
    // Lowered only after the effect was chosen from the old value. Egg_Compare() sends eggs with
    // at least two shells here, so the type stays at 1 or more and the new picture shows the
    // shells left.
    --egg.type;
    queue_.renewHead();
}

void Egg_Shooting::Cannon_Shot() {
    TiqSound::playEffect("cannon burst.ogg");
    if (!cannon_) return;
    cannon_->stopAllActions();
    // Six frames of 0.05 s play the cannon out and back in 0.3 s, ending on the picture it rests
    // with.
    cannon_->runAction(frames({"Cannon1_Anim.png", "Cannon2_Anim.png", "Cannon3_Anim.png", "Cannon3_Anim.png",
                               "Cannon2_Anim.png", "Cannon1_Anim.png"},
                              0.05f));
}

void Egg_Shooting::Blast_Shot() {
    if (!blast_) return;
    blast_->stopAllActions();
    // Each shot starts again from the cannon at half size, wherever the previous one had got to.
    blast_->setPosition(refPoint(170, 320));
    blast_->setScale(refS() / 2);
    std::vector<std::string> files;
    for (int i = 1; i <= 16; ++i) files.push_back(numbered("LVL_blast_ani_%d.png", i));
    // The three run together: the flight to the head's slot takes 0.1 s, the growth 0.2 s and the
    // sixteen frames 0.32 s, so the blast goes on playing after it has arrived.
    blast_->runAction(platform::Spawn::create(
        {platform::ScaleTo::create(0.2f, refS()), platform::MoveTo::create(0.1f, queue_.slotPoint(0)),
         platform::Animate::create(platform::Animation::createWithFiles(files, 0.02f))}));
}

void Egg_Shooting::Shake_Effect(TiqImage* egg) {
    if (!egg) return;
    // All steps are offsets from this one point, not from each other, and the last is zero, so the
    // egg ends where it began. Sixteen steps of 0.03 s take 0.48 s, slightly longer than the 0.4 s
    // of the size pulse beside them.
    const platform::Vec2 from = egg->position();
    std::vector<platform::FiniteTimeAction*> steps;
    for (platform::Vec2 step : kShakeSteps)
        steps.push_back(platform::MoveTo::create(0.03f, {from.x + step.x * refU(), from.y + step.y * refV()}));
    const float s = refS();
    egg->runAction(platform::Spawn::create(
        {platform::Sequence::create(steps),
         platform::Sequence::create({platform::ScaleTo::create(0.1f, 1.3f * s), platform::ScaleTo::create(0.1f, s),
                                     platform::ScaleTo::create(0.1f, 1.1f * s), platform::ScaleTo::create(0.1f, s)})}));
}

void Egg_Shooting::Egg_Btn_Disable() {
    for (TiqButton* menu : buttonMenus_)
        if (menu) menu->applyEnabled(false);
}

void Egg_Shooting::Egg_Btn_Enable(float) {
    for (TiqButton* menu : buttonMenus_)
        if (menu) menu->applyEnabled(true);
}

// [SECTION] Combo

void Egg_Shooting::setComboShown(bool shown) {
    for (platform::Node* piece : {static_cast<platform::Node*>(comboBack_), static_cast<platform::Node*>(comboBar_),
                                  static_cast<platform::Node*>(comboMarker_)})
        if (piece) {
            // A bar or marker still moving would carry on from where the last combo left it.
            piece->stopAllActions();
            piece->setVisible(shown);
        }
}

void Egg_Shooting::ComboStart() {
    comboActive_ = true;
    comboClock_ = kComboSeconds;
    setComboShown(true);
    if (comboBar_) comboBar_->setPercentage(kBarFull);
    if (comboMarker_) comboMarker_->setPositionX(kComboMarkerX * refU());
    // A restarted combo gets whole seconds: the old timer is dropped so that its next tick cannot
    // come early.
    TiqTimer::TiqUnschedule(this, &Egg_Shooting::ComboClock);
    // The timer's first tick is a second away, so this direct call sets the bar and marker moving
    // at once and uses up the first step.
    ComboClock(0);
    TiqTimer::TiqSchedule(this, &Egg_Shooting::ComboClock, 1.0f);
}

// The bar and the marker go by the clock, not from where they stand, so that a step never starts
// from a value the last one had not reached yet.
void Egg_Shooting::ComboClock(float) {
    // A paused tick changes nothing, so the combo keeps its remaining seconds.
    if (isPaused()) return;
    if (comboClock_ <= 0) {
        ComboStop();
        return;
    }
    // Each tick animates towards the value due at the next one. The first step takes the marker
    // one kComboMarkerPerSecond from its start, and the tick that finds the clock at 0 ends the
    // combo.
    const int after = comboClock_ - 1;
    if (comboBar_) comboBar_->runAction(platform::ProgressTo::create(1, kComboBarPerSecond * after));
    if (comboMarker_) {
        const float x = kComboMarkerX - kComboMarkerPerSecond * static_cast<float>(kComboSeconds - after);
        comboMarker_->runAction(platform::MoveTo::create(1, {x * refU(), comboMarker_->positionY()}));
    }
    comboClock_ = after;
}

void Egg_Shooting::ComboStop() {
    comboActive_ = false;
    comboClock_ = kComboSeconds;
    // The next combo has to be earned with a full run of kComboStartCount eggs again.
    comboCount_ = 0;
    setComboShown(false);
    if (comboBack_) comboBack_->setPosition(refPoint(895, 590));
    if (comboBar_) comboBar_->setPosition(refPoint(895, 590));
    // Sets the marker's height as well; ComboStart() and ComboClock() change only its x.
    if (comboMarker_) comboMarker_->setPosition(refPoint(kComboMarkerX, 590));
    TiqTimer::TiqUnschedule(this, &Egg_Shooting::ComboClock);
}

void Egg_Shooting::ComboCheck() {
    // Counts the whole run, including the eggs destroyed before the combo started, so the bonus
    // falls on multiples of kComboBonusEvery.
    if (comboCount_ % kComboBonusEvery != 0) return;
    TiqSound::playEffect("Great.ogg");
    Level_Up_Animation(bonusCaption(captionKey_));
    // The seconds have no upper limit. Time beyond what the bar can show leaves it full until the
    // clock has come down far enough.
    secondsLeft_ += kBonusSeconds;
    moveTimeBar(0.1f, timeBarPercentFor(secondsLeft_), timeMarkerXFor(secondsLeft_));
}

// [SECTION] Clock and end of play

float Egg_Shooting::timeBarPercentFor(int secondsLeft) {
    // The lower bound is needed because TimerClock() asks for one second less than is left, which
    // is -1 when the clock stands at 0.
    return std::clamp(kBarPerSecond * static_cast<float>(secondsLeft), 0.0f, kBarFull);
}

float Egg_Shooting::timeMarkerXFor(int secondsLeft) {
    // Extra time counts as kStartSeconds, so the marker stays at its full position instead of
    // running past it.
    return kMarkerFullX - kMarkerPerSecond * static_cast<float>(kStartSeconds - std::min(secondsLeft, kStartSeconds));
}

// The bar shows the seconds left, whatever it showed before: a bonus given while a second runs
// down, or one that would overfill the bar, never leaves it behind the clock.
void Egg_Shooting::moveTimeBar(float seconds, float percent, float markerX) {
    if (timeBar_) {
        timeBar_->stopAllActions();
        timeBar_->runAction(platform::ProgressTo::create(seconds, percent));
    }
    if (timeMarker_) {
        timeMarker_->stopAllActions();
        timeMarker_->runAction(platform::MoveTo::create(seconds, {markerX * refU(), timeMarker_->positionY()}));
    }
}

void Egg_Shooting::TimerClock(float) {
    if (isPaused()) return;
    // The test is for below zero, so the tick that finds 0 still runs and leaves -1, and the one
    // after it ends play.
    if (secondsLeft_ < 0) {
        timeUp();
        return;
    }
    moveTimeBar(1, timeBarPercentFor(secondsLeft_ - 1), timeMarkerXFor(secondsLeft_ - 1));
    --secondsLeft_;
}

void Egg_Shooting::timeUp() {
    timeUp_ = true;
    // Stops the game and combo clocks and has to precede the scheduling of GameOverAction() below,
    // which it would cancel too.
    unscheduleAllSelectors();
    setTouchEnabled(false);
    Egg_Btn_Disable();
    // The pause button goes as well, so that the wait for the score board cannot be interrupted by
    // a pause.
    if (pause_) pause_->disable();
    announcement_.hold(gameOverCaption(captionKey_));
    demoClass::My_LanguageCodeIs(languageId_);
    Egg_Shooting_Lvl_Count = score_;
    // Kept the moment play ends: leaving before the board shows must not lose a new best.
    BestScore::offer(BestScore::kEggShooting, Egg_Shooting_Lvl_Count);
    secondsLeft_ = 0;
    TiqTimer::TiqScheduleOnce(this, &Egg_Shooting::GameOverAction, kGameOverSeconds);
    TiqSound::playEffect("Game_Over.ogg");
    moveTimeBar(0.1f, 0, kMarkerEmptyX);
}

void Egg_Shooting::GameOverAction(float) {
    // Read after timeUp() has offered this match's score, so the board compares against the stored
    // value as it stands now.
    highScore_ = BestScore::read(BestScore::kEggShooting);
    board_.setScores(Egg_Shooting_Lvl_Count, highScore_);
    TiqTimer::TiqScheduleOnce(this, &Egg_Shooting::Show_Score, kScoreBoardSeconds);
}

void Egg_Shooting::Show_Score(float) {
    // timeUp() switched touches off; the board's replay and home buttons are handled in
    // touchesBegan() and need them back.
    setTouchEnabled(true);
    replayFinishParticle(finishParticle_);
    fun_Hide_Settings();
    announcement_.shrinkAway();
    board_.open();
}

// [SECTION] Touches

void Egg_Shooting::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    // Only the first touch of a group counts; further fingers landing with it are ignored.
    const platform::Vec2 point = convertTouchToNodeSpace(touches.front());
    touchPoint_ = point;
    touchCornerShortcuts(point);
    UserTouchAction(point);
    if (board_.hitsReplay(point)) {
        playButtonClick();
        presentFresh<Egg_Shooting>();
    } else if (board_.hitsHome(point)) {
        playButtonClick();
        presentTitle();
    }
}

void Egg_Shooting::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertTouchToNodeSpace(touches.front());
    // Drops cached textures that nothing holds any more; a picture needed later is loaded from its
    // file again.
    platform::TextureCache::shared().removeUnusedTextures();
}

void Egg_Shooting::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    touchPoint_ = convertTouchToNodeSpace(touches.front());
    platform::TextureCache::shared().removeUnusedTextures();
}

void Egg_Shooting::UserTouchAction(platform::Vec2 point) { ripple_.showAt(point); }
