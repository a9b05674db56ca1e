#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "games/animal_race/AnimalRaceRules.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

namespace platform {
class Label;
class Layer;
class ParticleSystem;
class Ref;
class Scene;
class Touch;
}  // namespace platform
class BoardBlocker;
class TiqArray;
class TiqButton;
class TiqButtonImage;
class TiqImage;
class TiqLayer;

// The animal race: a deer, a dog, a tiger, a horse and a sheep race in five lanes. On level 1 the
// child picks an animal on a choice screen; a count-down follows. A conveyor of buttons slides along
// the bottom panel; a button tapped while it passes behind the glass window speeds the child's animal
// up or down, doubles the step, freezes the child's animal (a penalty) or freezes the others. Progress
// markers on a bar decide the race: the first at the flag wins. A won race offers the next level, a
// lost one starts again from level 1. The level is `Level` (AnimalRaceLevel.h).
class AnimalRace1 : public MiniGameLayer {
public:
    static constexpr int kAnimals = AnimalRaceRules::kAnimals;
    static constexpr float kTickInterval = 2.0f;

    static platform::Scene* scene() { return sceneOf<AnimalRace1>(); }
    bool init() override;

    // [SECTION] Creation (AnimalRace1.cpp)
    void fun_setCloud();
    void fun_ChooseCharacterScreen();
    void fun_SetBottomPanel();
    void fun_SetCharacters();
    void fun_setPath();
    void fun_Create_Lev_Comp();

    // [SECTION] Choice screen and count-down (AnimalRace1.cpp)
    void fun_ChooseScreenAction();
    void fun_Sound_ChooseAnimal(float dt);
    void fun_char1(platform::Ref* sender);
    void fun_char2(platform::Ref* sender);
    void fun_char3(platform::Ref* sender);
    void fun_char4(platform::Ref* sender);
    void fun_char5(platform::Ref* sender);
    void fun_CloseChooseScreen();
    void fun_CallCountDown_Once(float dt);
    void fun_CallCountDown(float dt);

    // [SECTION] Voices and board (AnimalRace1.cpp)
    void fun_Sound_Win_the_game(float dt);
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();
    void fun_btnHomeAction(platform::Ref* sender);
    void fun_btnreplayAction(platform::Ref* sender);
    void fun_btnNextAction(platform::Ref* sender);

    // [SECTION] Race (AnimalRace1Race.cpp)
    void fun_PathMove(float dt);
    void fun_setPanelButtons(float dt);
    void fun_StartRace(float dt);
    void fun_ProfressFill(float dt);
    void fun_ChracterRunning(float dt);
    void fun_Chracter_SpeedInc(float dt);
    void fun_User_Move(float dt);
    void fun_User_SpeedDec(float dt);
    void fun_ResumePath(float dt);
    void fun_btnUpAction(float dt);
    void fun_btnDownAction(float dt);
    void fun_btn2xAction(float dt);
    void fun_btnFreezSelectedAction(float dt);
    void fun_btnFreezOthercharAction(float dt);

    // [SECTION] Touches (AnimalRace1Race.cpp)
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    // [SECTION] State, for the scene's tests
    int user() const { return user_; }
    float userSpeed() const;
    float travelTime() const { return travelTime_; }
    int lastLayout() const { return lastLayout_; }
    int tagCounter(int kind) const { return tagCounters_[static_cast<std::size_t>(kind - 1)]; }
    std::array<int, 3> slotTags() const { return slotTags_; }
    bool isSelfFrozen() const { return selfFrozen_; }
    bool isOthersFrozen() const { return othersFrozen_; }
    bool isUserRunStarted() const { return userRunStarted_; }
    bool isChoosing() const { return choosing_; }
    bool isFinished() const { return winner_ != 0; }
    int winner() const { return winner_; }
    int voiceStage() const { return voiceStage_; }
    int countDownIndex() const { return countDownIndex_; }
    int lastUsedTag() const { return lastUsedTag_; }
    const std::array<int, 5>& drawSlots() const { return drawSlots_; }
    // Where each marker stands once its current move is done (reference units).
    const std::array<float, 5>& markerPlaces() const { return markerX_; }
    int visibleSegments() const;
    TiqImage* runner(int animal) const { return runners_[static_cast<std::size_t>(animal - 1)]; }
    TiqImage* eye(int animal) const { return eyes_[static_cast<std::size_t>(animal - 1)]; }
    TiqImage* marker(int animal) const { return markers_[static_cast<std::size_t>(animal - 1)]; }
    TiqImage* strip(int i) const { return strips_[static_cast<std::size_t>(i)]; }
    TiqImage* trackPiece(int row, int piece) const { return track_[static_cast<std::size_t>(row)][static_cast<std::size_t>(piece)]; }
    TiqImage* glassHitArea() const { return glassTouch_; }
    TiqImage* countDownPicture() const { return countDown_; }
    TiqImage* speedSegment(int i) const { return segments_[static_cast<std::size_t>(i)]; }
    platform::Node* bottomPanel() const { return panel_; }
    platform::Label* levelLabel() const { return levelLabel_; }
    BoardBlocker* choiceBackdrop() const { return choiceBackdrop_; }
    TiqButton* choiceBox(int box) const { return boxMenus_[static_cast<std::size_t>(box - 1)]; }
    TiqLayer* board() const { return board_; }
    platform::Label* boardTitle() const { return boardTitle_; }
    TiqButton* homeButton() const { return homeMenu_; }
    TiqButton* replayButton() const { return replayMenu_; }
    TiqButton* nextButton() const { return nextMenu_; }
    platform::ParticleSystem* finishStars() const { return finishStars_; }
    platform::ParticleSystem* choiceStars() const { return choiceStars_; }
    int language() const { return language_; }
    // The board's title in the caption language: "Level Completed" or "Level Failed" in English.
    static const char* boardCaption(bool won, int language);

private:
    // [SECTION] Creation helpers
    void addSkyAndSun();
    void addPanelPictures();
    void addSpeedMeterAndBar();
    void addRunner(int animal);
    void addChoiceBox(int box, void (AnimalRace1::*action)(platform::Ref*));
    void addScenery();
    void addTrackRows();
    platform::ParticleSystem* addStars(const char* file);
    void setUpRace(float countDownDelay);
    void choose(int animal);

    // [SECTION] Race helpers
    // Speed of the child's animal, read and written.
    float& userSpeedRef();
    bool isOpponent(int animal) const { return animal != user_; }
    // Stops the runner's actions and runs its run frames for ever at the delay per frame; at a speed
    // of 0 or less (no finite delay) the runner keeps its picture instead.
    void restartRunCycle(int animal, float delayPerFrame);
    void restartRunCycleAtSpeed(int animal, float speed);
    void restartHorseEye(float delayPerFrame);
    void showSpeedMeter();
    void addPanelButton(int slot, int kind);
    void addButtonFace(TiqImage* button, int kind);
    bool touchPanelButton(int kind, platform::Vec2 point);
    void runButtonAction(int kind);
    void wrapStrips();
    void wrapTrackRow(int row);
    void moveMarkers();
    void endRace(int winner);
    void fitBoardTitle();
    void sayProgress(const std::array<float, 5>& markers);
    platform::Vec2 touchPoint(const std::vector<platform::Touch*>& touches) const;

    // [SECTION] State
    int level_ = 1;
    int user_ = 0;
    int language_ = 0;
    float travelTime_ = 5;
    std::array<int, 5> drawSlots_{};
    int lastLayout_ = 0;
    int currentLayout_ = 0;
    bool userRunStarted_ = false;
    std::array<int, 5> tagCounters_{};
    std::array<int, 3> slotTags_{};
    bool selfFrozen_ = false;
    bool othersFrozen_ = false;
    bool choosing_ = false;
    int lastUsedTag_ = 0;
    int voiceStage_ = 0;
    int countDownIndex_ = 1;
    int winner_ = 0;
    std::array<float, 5> markerX_{};
    platform::Vec2 touchLocation_;

    // [SECTION] Nodes (owned by the layer)
    TiqImage* sky_ = nullptr;
    TiqImage* sun_ = nullptr;
    std::array<TiqImage*, 5> clouds_{};
    std::array<TiqImage*, 4> strips_{};
    platform::Layer* runnerLayer_ = nullptr;
    std::array<std::array<TiqImage*, 3>, 4> track_{};
    std::array<TiqImage*, 5> runners_{};
    std::array<TiqImage*, 5> eyes_{};
    platform::Layer* panel_ = nullptr;
    TiqImage* glass_ = nullptr;
    TiqImage* glassTouch_ = nullptr;
    std::array<TiqImage*, AnimalRaceRules::kSegments> segments_{};
    TiqImage* flag_ = nullptr;
    std::array<TiqImage*, 5> markers_{};
    platform::Label* levelLabel_ = nullptr;
    BoardBlocker* choiceBackdrop_ = nullptr;
    std::array<TiqButton*, 5> boxMenus_{};
    std::array<TiqButtonImage*, 5> boxes_{};
    TiqLayer* board_ = nullptr;
    platform::Label* boardTitle_ = nullptr;
    TiqButton* homeMenu_ = nullptr;
    TiqButton* replayMenu_ = nullptr;
    TiqButton* nextMenu_ = nullptr;
    TiqImage* countDown_ = nullptr;
    platform::ParticleSystem* finishStars_ = nullptr;
    platform::ParticleSystem* choiceStars_ = nullptr;
};
