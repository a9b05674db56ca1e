#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/egg_shooting/EggQueue.h"
#include "games/egg_shooting/EggShootingLevel.h"
#include "menus/HudLabel.h"
#include "menus/LevelLabelPair.h"
#include "menus/MiniGame.h"
#include "menus/ScaleInScoreBoard.h"
#include "menus/TouchRipple.h"

namespace platform {
class ParticleSystem;
class ProgressTimer;
class Scene;
class Touch;
}  // namespace platform
class SnapshotPause;
class TiqButton;
class TiqButtonImage;
class TiqImage;

// The egg shooting game: a queue of ten coloured eggs runs from the middle of the screen off to the
// right, and the head egg is the target. Tapping the nest button of the head egg's colour fires the
// cannon and cracks one shell; the last shell destroys the egg, scores one and slides the queue a
// place to the left. A wrong colour shakes the eggs and locks the buttons for a second. Five
// destroyed eggs in a row start a two-second combo bar; ten in a row, and every further ten, while it
// runs give five seconds more. The match lasts 40 seconds plus those bonuses, then a score board
// shows the score and the best kept under "highscore_egg".
class Egg_Shooting : public MiniGameLayer {
public:
    static constexpr int kStartSeconds = 40;
    static constexpr int kButtonCount = 4;
    static constexpr int kBonusSeconds = 5;
    static constexpr int kComboStartCount = 5;
    static constexpr int kComboBonusEvery = 10;
    static constexpr int kComboSeconds = 2;
    static constexpr float kLockSeconds = 1.0f;
    static constexpr float kGameOverSeconds = 3.0f;
    static constexpr float kScoreBoardSeconds = 2.0f;
    // The time bar: full at 99.6 %, 2.49 % a second; its marker 10.375 units a second from x = 720.
    static constexpr float kBarFull = 99.6f;
    static constexpr float kBarPerSecond = 2.49f;
    static constexpr float kMarkerFullX = 720;
    static constexpr float kMarkerPerSecond = 10.375f;
    static constexpr float kMarkerEmptyX = 295;
    // The combo bar: 49.8 % and 102.5 units a second from x = 998.
    static constexpr float kComboBarPerSecond = 49.8f;
    static constexpr float kComboMarkerX = 998;
    static constexpr float kComboMarkerPerSecond = 102.5f;

    static platform::Scene* scene() { return sceneOf<Egg_Shooting>(); }
    bool init() override;

    // [SECTION] Eggs and levels
    // The shells of a new egg, by the level the score has reached; announces a level not yet shown.
    int Egg_Type_Generator();
    // A colour, 1 to 4, each as likely.
    static int Egg_Pattern_Generator();
    void Level_Counter(int level);
    // Shows the text big in the middle, then fades and shrinks it.
    void Level_Up_Animation(const std::string& text);

    // [SECTION] Buttons
    void Egg1_BtnAction(platform::Ref* sender);
    void Egg2_BtnAction(platform::Ref* sender);
    void Egg3_BtnAction(platform::Ref* sender);
    void Egg4_BtnAction(platform::Ref* sender);
    void Egg_Compare(int tag);
    void Cannon_Shot();
    void Blast_Shot();
    void Shake_Effect(TiqImage* egg);
    void Egg_Btn_Disable();
    void Egg_Btn_Enable(float dt);

    // [SECTION] Combo
    void ComboStart();
    void ComboClock(float dt);
    void ComboStop();
    void ComboCheck();

    // [SECTION] Clock and end of play
    void TimerClock(float dt);
    void GameOverAction(float dt);
    void Show_Score(float dt);

    // [SECTION] Touches
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    void UserTouchAction(platform::Vec2 point);

    // [SECTION] State, for the scene's tests
    // Reference positions of the four egg buttons.
    static platform::Vec2 buttonPosition(int tag) { return {400.0f + 175.0f * static_cast<float>(tag - 1), 175.0f}; }
    // The time bar's and the combo bar's percentage and marker x (reference units) for a number of
    // seconds left.
    static float timeBarPercentFor(int secondsLeft);
    static float timeMarkerXFor(int secondsLeft);
    const EggQueue& queue() const { return queue_; }
    int score() const { return score_; }
    int level() const { return level_; }
    bool isLevelAnnounced(int level) const { return announced_[static_cast<std::size_t>(level)]; }
    int secondsLeft() const { return secondsLeft_; }
    bool isPaused() const;
    int comboCount() const { return comboCount_; }
    bool isComboActive() const { return comboActive_; }
    int comboClock() const { return comboClock_; }
    bool isTimeUp() const { return timeUp_; }
    int highScore() const { return highScore_; }
    int languageId() const { return languageId_; }
    const HudLabel& scoreLabel() const { return scoreLabel_; }
    const LevelLabelPair& announcement() const { return announcement_; }
    platform::ProgressTimer* timeBar() const { return timeBar_; }
    TiqImage* timeMarker() const { return timeMarker_; }
    TiqImage* comboBack() const { return comboBack_; }
    platform::ProgressTimer* comboBar() const { return comboBar_; }
    TiqImage* comboMarker() const { return comboMarker_; }
    TiqImage* cannon() const { return cannon_; }
    TiqImage* blast() const { return blast_; }
    TiqButton* eggButtonMenu(int tag) const { return buttonMenus_[static_cast<std::size_t>(tag - 1)]; }
    TiqButtonImage* eggButton(int tag) const { return buttons_[static_cast<std::size_t>(tag - 1)]; }
    SnapshotPause* pauseButton() const { return pause_; }
    const TouchRipple& ripple() const { return ripple_; }
    const ScaleInScoreBoard& board() const { return board_; }
    platform::ParticleSystem* finishParticle() const { return finishParticle_; }

private:
    void addScenery();
    void addTimeBar();
    void addScoreAndAnnouncement();
    void addCombo();
    void addCannonAndBlast();
    void addNestsAndButtons();
    void addEggs();
    void addScoreBoard();

    void eggButtonTapped(platform::Ref* sender, int tag);
    void bounce(TiqButtonImage* button);
    void wrongColour();
    void destroyHead();
    void crackHead();
    void setComboShown(bool shown);
    void moveTimeBar(float seconds, float percent, float markerX);
    void timeUp();

    // The scenery and pieces, owned by the layer.
    TiqImage* sun_ = nullptr;
    TiqImage* timeBack_ = nullptr;
    platform::ProgressTimer* timeBar_ = nullptr;
    TiqImage* timeMarker_ = nullptr;
    TiqImage* comboBack_ = nullptr;
    platform::ProgressTimer* comboBar_ = nullptr;
    TiqImage* comboMarker_ = nullptr;
    TiqImage* cannon_ = nullptr;
    TiqImage* blast_ = nullptr;
    std::array<TiqButtonImage*, kButtonCount> buttons_{};
    std::array<TiqButton*, kButtonCount> buttonMenus_{};
    SnapshotPause* pause_ = nullptr;
    platform::ParticleSystem* finishParticle_ = nullptr;
    HudLabel scoreLabel_;
    LevelLabelPair announcement_;
    TouchRipple ripple_;
    ScaleInScoreBoard board_;
    EggQueue queue_;

    int score_ = 0;
    int level_ = 0;
    std::array<bool, EggShootingLevel::kLevelCount> announced_{};
    int secondsLeft_ = kStartSeconds;
    int comboCount_ = 0;
    bool comboActive_ = false;
    int comboClock_ = kComboSeconds;
    bool timeUp_ = false;
    int highScore_ = 0;
    int languageId_ = 0;
    int captionKey_ = 0;
    platform::Vec2 touchPoint_;
};
