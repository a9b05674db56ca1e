/*
 * Builds the animal race scene and carries it from the choice of a runner through the count-down
 * to the buttons on the final board. init() lays out the pictures first, with the choice boxes and
 * the count-down kept parked, then either opens the choice screen or goes straight to setUpRace().
 * The box callbacks meet in choose(), which stores the animal and closes the screen, and this path
 * also ends in setUpRace(), where the race timers start. Level and User_Character outlive the
 * scene and carry the progress into the next one, so they must be set before a fresh scene is
 * presented.
 */
#include "games/animal_race/AnimalRace1.h"

#include <string>

#include "games/animal_race/AnimalRaceLevel.h"
#include "menus/BoardBlocker.h"
#include "menus/CaptionLanguage.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqEases.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr const char* kPanelFont = "CHEESEBU_1";
constexpr const char* kBoardFont = "impact_3";

// The five runners: picture, lane, z-order between the track rows, eye sprite and its place inside
// the runner (content width / wx, height / hy) and blink.
struct RunnerRow {
    const char* picture;
    float y;
    int z;
    const char* eye;
    float wx, hy;
    float blinkDelay;
    const char* blinkFirst;
    const char* blinkSecond;
    float blinkFrame;
};

// The row index is the animal number minus one, the same order as kBoxRows and the markers. The
// odd z values fall between the track rows' 2, 4, 6 and 8, so the deer (1) runs behind the first
// row and the sheep (9) in front of the last. The horse has no blink pictures, which is why
// addRunner() treats it apart.
constexpr std::array<RunnerRow, 5> kRunnerRows = {{
    {"char_deer1.png", 550, 1, "deer_eye_close.png", 3.58f, 1.48f, 1.0f, "deer_eye_close.png", "deer_eye_open.png", 0.2f},
    {"char_Dog1.png", 452, 3, "dog_eye_open.png", 5.1f, 1.26f, 1.5f, "dog_eye_close.png", "dog_eye_open.png", 0.1f},
    {"char_Tiger1.png", 400, 5, "tiger_eye_open.png", 2.64f, 1.34f, 1.0f, "tiger_eye_close.png", "tiger_eye_open.png", 0.1f},
    {"char_Horse1.png", 343, 7, "Horse-Eye_Close1.png", 2, 2, 3.0f, nullptr, nullptr, 0.1f},
    {"char_Sheep1.png", 284, 9, "sheep_eye_close.png", 2.51f, 1.439f, 1.2f, "sheep_eye_close.png", "sheep_eye_open.png", 0.1f},
}};
// Runners start near the right edge and run to the left, while the scenery scrolls to the right.
constexpr float kRunnerStartX = 944;
constexpr int kHorse = 4;

// The choice boxes: where each shows and the voice of its animal.
struct BoxRow {
    float x, y;
    const char* voice;
};

constexpr std::array<BoxRow, 5> kBoxRows = {{
    {185, 410, "Race_deer voice.mp3"},
    {185, 196, "Race_dog voice.mp3"},
    {843, 410, "Race_tiger voice.mp3"},
    {843, 196, "Race_horse voice.mp3"},
    {512, 410, "Race_lamb voice.mp3"},
}};

constexpr std::array<float, 4> kTrackRowY = {462, 400, 332, 265};
// The choice screen stacks as backdrop 50, stars 51, boxes 52; a box below 51 would have the
// particles drawn over it.
constexpr int kChoiceBackdropZ = 50;
constexpr int kChoiceBoxZ = 52;
constexpr int kCountDownZ = 25;
constexpr int kStarsZ = 51;
constexpr int kUserMarkerZ = 14;
constexpr float kWaveSeconds = 3.0f;

}  // namespace

// [SECTION] Creation

bool AnimalRace1::init() {
    if (!MiniGameLayer::init()) return false;
    setKeypadEnabled(true);
    // Silences effects that may still sound from the scene before, such as the looping star sound
    // that endRace() starts on a win.
    TiqSound::stopAllEffects();
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);

    // level_ stays fixed for the life of the scene, while Level may change before it closes: a
    // lost race and the board's buttons write it for the next scene.
    level_ = Level;
    language_ = CaptionLanguage::currentKey();
    // One value serves twice: it is the time a panel button takes to cross the panel and the delay
    // before the opponents start.
    travelTime_ = AnimalRaceRules::travelTime(level_);
    // Each kind of button numbers its tags upwards from its own first tag, so a tag range tells
    // touchPanelButton() which kind it has found.
    for (int kind = 1; kind <= AnimalRaceRules::kKinds; ++kind)
        tagCounters_[static_cast<std::size_t>(kind - 1)] = AnimalRaceRules::firstTag(kind);
    // Speeds stay at zero until setUpRace() hands out the start speeds.
    for (float& speed : Speed1) speed = 0;
    markerX_.fill(AnimalRaceRules::kMarkerStart);

    addSkyAndSun();
    fun_setCloud();
    fun_ChooseCharacterScreen();
    fun_SetBottomPanel();
    // This layer must exist before the runners and track rows are added to it. At z 8 it lies
    // below the bottom panel, which is at 10.
    runnerLayer_ = platform::Layer::create();
    addChild(runnerLayer_, 8);
    fun_SetCharacters();
    fun_setPath();
    fun_Create_Lev_Comp();
    countDown_ = addLayoutPicture("countDown1.png", kParkedPlace, kParkedPlace, kCountDownZ);
    finishStars_ = addStars("ANimalParticle_LevelFinish1.plist");
    choiceStars_ = addStars("Animal_FullStarUp.plist");

    // A later level runs the animal of the last race again; without one (never chosen) the child
    // chooses, whatever the level, so that the race always has a runner of its own.
    const bool hasAnimal = User_Character >= 1 && User_Character <= kAnimals;
    if (level_ == 1 || !hasAnimal) {
        fun_ChooseScreenAction();
        TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_Sound_ChooseAnimal, 0.5f);
    } else {
        // user_ has to be set before setUpRace(), which uses it as an index for the marker and to
        // give the start speeds.
        user_ = User_Character;
        setUpRace(0.3f);
    }
    addSettingsOverlay();
    setTouchEnabled(true);
    return true;
}

void AnimalRace1::addSkyAndSun() {
    sky_ = addLayoutPicture("Animal_sky.png", 512, 557, 1);
    // The two draws are separate statements because C++ leaves the order of argument evaluation
    // open. Draws of 0.5 and 0.5 place the sun at 489.5, 651.
    const double r1 = platform::Random::unit();
    const double r2 = platform::Random::unit();
    sun_ = addLayoutPicture("Animal_sun.png", static_cast<float>(312 + r1 * 355), static_cast<float>(608 + r2 * 86), 2);
}

void AnimalRace1::fun_setCloud() { clouds_ = addClouds("Animal_clouds%d.png", 3); }

// Returns null when the particle file gives no system, so users of the stars test the pointer. The
// system is added stopped and emits once resetSystem() is called, by fun_ChooseScreenAction() or
// by endRace() after a win.
platform::ParticleSystem* AnimalRace1::addStars(const char* file) {
    platform::ParticleSystem* stars = platform::ParticleSystem::create(file);
    if (!stars) return nullptr;
    stars->setPosition(0, 0);
    stars->setScaleX(refU());
    stars->setScaleY(refV());
    stars->stopSystem();
    addChild(stars, kStarsZ);
    return stars;
}

void AnimalRace1::fun_SetBottomPanel() {
    panel_ = platform::Layer::create();
    panel_->setPosition(0, 0);
    addChild(panel_, 10);
    addPanelPictures();
    addSpeedMeterAndBar();
}

// The conveyor buttons join this panel later at z 5. Pictures at 2 and 4 therefore lie behind
// them, while the glass and speed background at 6 and the upper corner pieces at 7 cover them as
// they slide past.
void AnimalRace1::addPanelPictures() {
    addLayoutPicture("flowers_left.png", 28, 238, 1, panel_);
    addLayoutPicture("flowers_right.png", 990, 225, 1, panel_);
    addLayoutPicture("level_Board.png", 131, 206, 1, panel_);
    addLayoutPicture("bottom_penal.png", 512, 139, 2, panel_);
    for (float y : {193.0f, 97.0f}) addLayoutPicture("bottom_penal-Corner.png", 512, y, 7, panel_);
    for (float y : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f}) addLayoutPicture("bottom_penal-Corner.png", 512, y, 4, panel_);
    addLayoutPicture("Speed_bg.png", 246, 148, 6, panel_);
    glass_ = addLayoutPicture("Glass.png", 571, 146, 6, panel_);
    // Serves as the hit area of the glass: touchPanelButton() reads its bounding box, which hiding
    // does not change. Moving this picture moves the place where buttons can be used.
    glassTouch_ = addLayoutPicture("Glass_Touch.png", 571, 146, 4, panel_);
    if (glassTouch_) {
        glassTouch_->applyColor(255, 0, 0);
        glassTouch_->applyHidden(true);
    }
}

void AnimalRace1::addSpeedMeterAndBar() {
    addLayoutPicture("Speed_Meter1.png", 245, 145, 7, panel_);
    // The segments share one position, each picture holding its own part of the dial.
    // showSpeedMeter() later reveals them from index 0 upwards.
    for (int i = 0; i < AnimalRaceRules::kSegments; ++i) {
        TiqImage* segment = addLayoutPicture(numbered("Speed_fill%d.png", i + 1), 245, 145, 8, panel_);
        if (segment) segment->applyHidden(true);
        segments_[static_cast<std::size_t>(i)] = segment;
    }
    addLayoutPicture("Speed_Meter3.png", 245, 145, 9, panel_);
    addLayoutPicture("Progressbar_bg.png", 244, 161, 10, panel_);
    addLayoutPicture("progressbar_blue.png", 244, 161, 11, panel_);
    flag_ = addLayoutPicture("barFlag.png", 95, 168, 12, panel_);
    // The markers start at the same x and z; setUpRace() lifts the child's own marker to 14 so
    // that the others do not cover it.
    for (int c = 1; c <= kAnimals; ++c)
        markers_[static_cast<std::size_t>(c - 1)] =
            addLayoutPicture(numbered("progress_char%d.png", c), AnimalRaceRules::kMarkerStart, 163, 13, panel_);
    levelLabel_ = platform::Label::create("Level 1", kPanelFont, 40);
    if (levelLabel_) {
        levelLabel_->setString(numbered(CaptionLanguage::levelFormat(language_), level_));
        levelLabel_->setScaleX(refU());
        levelLabel_->setScaleY(refV());
        levelLabel_->setPosition(refPoint(131, 222));
        panel_->addChild(levelLabel_, 14);
    }
}

void AnimalRace1::fun_SetCharacters() {
    for (int c = 1; c <= kAnimals; ++c) addRunner(c);
}

// Adds the runner and its eye as a child, so the eye travels with the body without moves of its
// own. The eye's place is a fraction of the body's size: for the deer, width / 3.58 and height /
// 1.48.
void AnimalRace1::addRunner(int animal) {
    const RunnerRow& row = kRunnerRows[static_cast<std::size_t>(animal - 1)];
    TiqImage* runner = addLayoutPicture(row.picture, kRunnerStartX, row.y, row.z, runnerLayer_);
    if (!runner) return;
    // Stored before the eye is made, so a missing eye picture still leaves a runner that can race.
    runners_[static_cast<std::size_t>(animal - 1)] = runner;
    TiqImage* eye = TiqImage::imageAdd(runner, row.eye, runner->fetchWidth() / row.wx, runner->fetchHeight() / row.hy);
    if (!eye) return;
    eyes_[static_cast<std::size_t>(animal - 1)] = eye;
    platform::ActionInterval* blink = nullptr;
    // The horse blinks by showing its closed eye for 0.1 s after 3 s hidden, a cycle of 3.1 s. The
    // others swap two pictures: the deer waits 1 s and then shows two frames of 0.2 s, 1.4 s in
    // all.
    if (animal == kHorse) {
        eye->applyHidden(true);
        blink = TiqSequence::applySequence(TiqDelayTime::applyDelayTime(row.blinkDelay), TiqShow::create(),
                                           TiqDelayTime::applyDelayTime(row.blinkFrame), TiqHide::create(), nullptr);
    } else {
        blink = TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(row.blinkDelay),
            TiqFrameAnimation::applyFrame(row.blinkFrame, TiqArray::ofNames({row.blinkFirst, row.blinkSecond})), nullptr);
    }
    if (blink) eye->applyAction(TiqRepeatForever::applyRepeatForever(blink));
}

void AnimalRace1::fun_setPath() {
    addScenery();
    addTrackRows();
    // The scenery timer already runs behind the choice screen. It moves nothing there, because
    // userSpeed() is 0 while no animal is chosen.
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_PathMove, 0.1f);
}

void AnimalRace1::addScenery() {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        TiqImage* strip = addLayoutPicture("Animal_Background.png", 0, 384, 4);
        if (!strip) continue;
        // With the anchor on the left edge, x is where the strip begins, and each strip goes one
        // width left of the one before. Strips 1024 wide would start at 0, -1024, -2048 and -3072.
        strip->applyAnchorPoint(0, 0.5f);
        if (i > 0 && strips_[i - 1]) {
            const TiqImage* before = strips_[i - 1];
            strip->applyPositionX(before->fetchPositionX() - before->boundingBox().size.width);
        }
        // Mirroring each second strip makes neighbouring edges match. The number of strips must
        // stay even, or two alike would meet when wrapChain() puts the first one behind the last.
        if (i % 2 == 1) strip->applyFlipX(true);
        strips_[i] = strip;
    }
}

void AnimalRace1::addTrackRows() {
    for (std::size_t row = 0; row < track_.size(); ++row) {
        // The rows take z 2, 4, 6 and 8, leaving the odd values to the runners.
        const int z = 2 * static_cast<int>(row + 1);
        for (std::size_t piece = 0; piece < 3; ++piece) {
            TiqImage* track = addLayoutPicture("image_track.png", 0, kTrackRowY[row], z, runnerLayer_);
            if (!track) continue;
            track->applyAnchorPoint(0, 0.5f);
            if (piece > 0 && track_[row][piece - 1]) {
                const TiqImage* before = track_[row][piece - 1];
                track->applyPositionX(before->fetchPositionX() - before->boundingBox().size.width);
            }
            track_[row][piece] = track;
        }
    }
}

// [SECTION] Choice screen

void AnimalRace1::fun_ChooseCharacterScreen() {
    choiceBackdrop_ = BoardBlocker::create("black-prt.png");
    if (choiceBackdrop_) {
        park(choiceBackdrop_);
        addChild(choiceBackdrop_, kChoiceBackdropZ);
    }
    addChoiceBox(1, &AnimalRace1::fun_char1);
    addChoiceBox(2, &AnimalRace1::fun_char2);
    addChoiceBox(3, &AnimalRace1::fun_char3);
    addChoiceBox(4, &AnimalRace1::fun_char4);
    addChoiceBox(5, &AnimalRace1::fun_char5);
}

// Keeps both the item and its menu: closing the screen shrinks the item but switches off touch and
// moves away on the menu. The animal picture is a child of the item and so shrinks with it.
void AnimalRace1::addChoiceBox(int box, void (AnimalRace1::*action)(platform::Ref*)) {
    TiqButtonImage* item = TiqButtonImage::imageAdd("blank_box.png", "blank_box.png", this, action);
    if (!item) return;
    item->applyScaleX(refU());
    item->applyScaleY(refV());
    TiqImage::imageAdd(item, numbered("Character%d.png", box), item->fetchWidth() / 2, item->fetchHeight() / 2);
    TiqButton* menu = TiqButton::btnAdd(item, this, kParkedPlace * refU(), kParkedPlace * refV());
    if (menu) reorderChild(menu, kChoiceBoxZ);
    boxes_[static_cast<std::size_t>(box - 1)] = item;
    boxMenus_[static_cast<std::size_t>(box - 1)] = menu;
}

void AnimalRace1::fun_ChooseScreenAction() {
    // Opens the guard in choose(); until this is set a box callback has no effect.
    choosing_ = true;
    if (choiceStars_) choiceStars_->resetSystem();
    if (choiceBackdrop_) choiceBackdrop_->setPosition(refPoint(512, 384));
    for (std::size_t i = 0; i < boxMenus_.size(); ++i)
        if (boxMenus_[i]) boxMenus_[i]->setPosition(refPoint(kBoxRows[i].x, kBoxRows[i].y));
}

void AnimalRace1::fun_Sound_ChooseAnimal(float) { TiqSound::playEffect("Race_Choose your favourite animal.mp3"); }

void AnimalRace1::fun_char1(platform::Ref*) { choose(1); }
void AnimalRace1::fun_char2(platform::Ref*) { choose(2); }
void AnimalRace1::fun_char3(platform::Ref*) { choose(3); }
void AnimalRace1::fun_char4(platform::Ref*) { choose(4); }
void AnimalRace1::fun_char5(platform::Ref*) { choose(5); }

void AnimalRace1::choose(int animal) {
    // The boxes lose touch as the first is chosen; this holds off a tap that reached another box
    // in the same step.
    if (!choosing_) return;
    TiqSound::playEffect(kBoxRows[static_cast<std::size_t>(animal - 1)].voice);
    // user_ serves this race, while User_Character lets init() of a later level skip the choice
    // screen.
    User_Character = user_ = animal;
    fun_CloseChooseScreen();
}

// Closes in steps: the boxes shrink for 0.2 s and are then parked, the backdrop's first child
// shrinks from 0.3 s to 0.5 s, and the backdrop is parked at 0.5 s. Parking earlier would cut the
// shrinking short.
void AnimalRace1::fun_CloseChooseScreen() {
    choosing_ = false;
    if (choiceStars_) choiceStars_->stopSystem();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]) {
            boxes_[i]->stopAllActions();
            boxes_[i]->applyAction(TiqEaseBackIn::applyAction(TiqScaleTo::applyScale(0.2f, 0)));
        }
        if (TiqButton* menu = boxMenus_[i]) {
            menu->stopAllActions();
            // Touch goes off at once, although the box stays in sight while it shrinks.
            menu->applyTouchEnabled(false);
            menu->applyAction(TiqSequence::applySequence(
                TiqDelayTime::applyDelayTime(0.2f),
                TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()), nullptr));
        }
    }
    if (choiceBackdrop_) {
        if (!choiceBackdrop_->children().empty())
            if (auto* item = dynamic_cast<TiqButtonImage*>(choiceBackdrop_->children().front()))
                item->applyAction(TiqSequence::applySequence(
                    TiqDelayTime::applyDelayTime(0.3f), TiqEaseBackIn::applyAction(TiqScaleTo::applyScale(0.2f, 0)),
                    nullptr));
        choiceBackdrop_->applyAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(0.5f), TiqMoveTo::applyMove(0, kParkedPlace * refU(), kParkedPlace * refV()),
            nullptr));
    }
    // The race is set up without waiting for the closing animation, so its timers already count
    // while the boxes shrink.
    setUpRace(0.1f);
}

// Needs user_ from 1 to 5 and the panel with its markers in place. It runs once per scene, either
// from init() or after the choice. The speeds may be given last because the timers' callbacks come
// after this method has returned.
void AnimalRace1::setUpRace(float countDownDelay) {
    if (TiqImage* own = marker(user_)) panel_->reorderChild(own, kUserMarkerZ);
    TiqTimer::TiqSchedule(this, &AnimalRace1::fun_setPanelButtons, kWaveSeconds);
    // The opponents set off after travelTime_, whereas the child's runner waits for an up button
    // or for the end of a freeze.
    TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_StartRace, travelTime_);
    TiqTimer::TiqScheduleOnce(this, &AnimalRace1::fun_CallCountDown_Once, countDownDelay);
    drawSlots_ = AnimalRaceRules::drawSlots();
    AnimalRaceRules::giveStartSpeeds(user_, drawSlots_, Speed1);
}

// [SECTION] Count-down

void AnimalRace1::fun_CallCountDown_Once(float) { TiqTimer::TiqSchedule(this, &AnimalRace1::fun_CallCountDown, 1.0f); }

// Each tick shows and sounds one number and moves on. The index goes from 1 to 4; after the fourth
// picture it becomes 5, the timer stops, and the picture stays one more second before it is hidden
// and parked.
void AnimalRace1::fun_CallCountDown(float) {
    if (!countDown_) return;
    countDown_->applyPosition(512 * refU(), 384 * refV());
    countDown_->imageChange(numbered("countDown%d.png", countDownIndex_));
    TiqSound::playEffect(numbered("CountDown_SOund%d.m4a", countDownIndex_));
    ++countDownIndex_;
    if (countDownIndex_ < 5) return;
    TiqTimer::TiqUnschedule(this, &AnimalRace1::fun_CallCountDown);
    countDown_->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(1.0f), TiqHide::create(),
                                                       TiqMoveTo::applyMove(0, kParkedPlace * refU(),
                                                                            kParkedPlace * refV()),
                                                       nullptr));
}

// [SECTION] Voices

void AnimalRace1::fun_Sound_Win_the_game(float) { TiqSound::playEffect("Race_Yes you win the game.mp3"); }

void AnimalRace1::fun_Sound_Playing_Good() {
    playRandomVoice({"Race_Ahaa.mp3", "Race_Keep it Up.mp3", "Race_Now you can win the race fater.mp3",
                     "Race_Ohh your doing good job.mp3", "Race_Yes tap the button.mp3", "Race_Yes.mp3"});
}

void AnimalRace1::fun_Sound_Playing_Bad() {
    playRandomVoice({"Race_Buckup man fast.mp3", "Race_Hurry up.mp3", "Race_Ohoo.mp3", "Race_oops you are slow.mp3",
                     "Race_You need to run Fast.mp3", "Race_Why you are slow down.mp3",
                     "Race_Run your friends are going faster.mp3"});
}

// [SECTION] Level board

const char* AnimalRace1::boardCaption(bool won, int language) {
    if (won)
        return CaptionLanguage::pick({.zh = "关卡完成",
                                      .fr = "Niveau terminé",
                                      .es = "Nivel completado",
                                      .ru = "Уровень пройден",
                                      .ja = "レベルクリア",
                                      .ar = "اكتمل المستوى",
                                      .en = "Level Completed"},
                                     language);
    return CaptionLanguage::pick({.zh = "关卡失败",
                                  .fr = "Niveau manqué",
                                  .es = "Nivel fallido",
                                  .ru = "Уровень не пройден",
                                  .ja = "レベル失敗",
                                  .ar = "فشل المستوى",
                                  .en = "Level Failed"},
                                 language);
}

void AnimalRace1::fun_Create_Lev_Comp() {
    board_ = createBoard();
    addBoardDimmer(board_, "black-prt.png");
    addBoardPicture(board_, "Level_Complete_bg1.png", 512, 384);
    boardTitle_ = addBoardTitle(board_, "Level Completed", kBoardFont, 60, 501, 476);
    if (boardTitle_) {
        // Dark brown: a white title would vanish on the cream board.
        boardTitle_->setColor(platform::Color3B{93, 64, 55});
        boardTitle_->setScaleX(refU());
        boardTitle_->setScaleY(refV());
    }
    homeMenu_ = addBoardButton(board_, "Level_Complete_home.png", 400, 295, &AnimalRace1::fun_btnHomeAction);
    // Replay and next share one place on the board; endRace() offers one of them and parks the
    // other.
    replayMenu_ = addBoardButton(board_, "Level_Complete_Replay.png", 600, 295, &AnimalRace1::fun_btnreplayAction);
    nextMenu_ = addBoardButton(board_, "Level_Complete_next.png", 600, 295, &AnimalRace1::fun_btnNextAction);
}

void AnimalRace1::fun_btnHomeAction(platform::Ref*) {
    playButtonClick(true);
    presentHub();
}

void AnimalRace1::fun_btnreplayAction(platform::Ref*) {
    playButtonClick(true);
    // Set before presentFresh(), since the new scene's init() copies Level. The chosen animal is
    // kept, but level 1 opens the choice screen anyway.
    Level = 1;
    presentFresh<AnimalRace1>();
}

void AnimalRace1::fun_btnNextAction(platform::Ref*) {
    playButtonClick(true);
    // Raised before the new scene is made, for the same reason; User_Character is left alone so
    // that the same animal runs on.
    ++Level;
    presentFresh<AnimalRace1>();
}
