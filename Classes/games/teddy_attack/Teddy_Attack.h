#pragma once

#include <array>
#include <vector>

#include "games/teddy_attack/Teddy_AttackChimney.h"
#include "games/teddy_attack/Teddy_AttackLevel.h"
#include "menus/HudLabel.h"
#include "menus/LevelLabelPair.h"
#include "menus/MiniGame.h"
#include "menus/ScaleInScoreBoard.h"
#include "menus/TouchRipple.h"
#include "platform/base/Geometry.h"

namespace platform {
class ParticleSystem;
class ProgressTimer;
class Scene;
class Touch;
}  // namespace platform
class SnapshotPause;
class TiqImage;

// The teddy attack: objects pop up out of nine chimneys in three rows of gardens, stay up a moment
// and sink back. Tapping one scores one or two points, a clock gives five seconds, a bomb takes five.
// From 61 points on, objects may come in a bubble that a first tap bursts. Every 30 points is a
// level: more chimneys work at once, they throw sooner and objects stay up for less time. A match
// lasts 60 seconds plus what the clocks add; then a score board shows the score and the best
// ("highscore"), which is stored the moment the time is up.
//
// Each working chimney has one throw due on its own timer; when its object has sunk back the chimney
// is free again, and free chimneys are drawn until as many work as the level asks.
class Teddy_Attack : public MiniGameLayer {
public:
    static constexpr int kChimneys = 9;
    static constexpr int kPlaySeconds = 60;
    static constexpr int kClockSeconds = 5;
    static constexpr int kBombSeconds = 5;
    // The seconds at which the clock's voice hurries the child.
    static constexpr int kHurrySeconds = 10;
    static constexpr float kGameOverDelay = 3;
    static constexpr float kScoreBoardDelay = 2;
    // Reference units of the pause button.
    static constexpr platform::Vec2 kPauseButton{224, 650};

    static platform::Scene* scene() { return sceneOf<Teddy_Attack>(); }
    static Teddy_Attack* create() { return createLayer<Teddy_Attack>(); }
    bool init() override;

    // [SECTION] Chimneys: one timer each, sharing one body
    void Throw_Objetc_Chimney1_Out(float dt);
    void Throw_Objetc_Chimney2_Out(float dt);
    void Throw_Objetc_Chimney3_Out(float dt);
    void Throw_Objetc_Chimney4_Out(float dt);
    void Throw_Objetc_Chimney5_Out(float dt);
    void Throw_Objetc_Chimney6_Out(float dt);
    void Throw_Objetc_Chimney7_Out(float dt);
    void Throw_Objetc_Chimney8_Out(float dt);
    void Throw_Objetc_Chimney9_Out(float dt);
    // An object of the drawn type rises out of the chimney, stays and sinks back.
    void Throw_Objetc_Chimney_Out(int index, int objectZ, int bubbleZ);
    // The end of an object's flight (`data` holds the chimney's index): the object and its bubble go,
    // the chimney is free, and the level and the working chimneys are brought up to date.
    void Throw_Objetc_Chimney_In(platform::Node* sprite, void* data);
    // The chimney's throw comes `interval` seconds from now; nothing once the time is up or while its
    // object is out.
    void Start_Throwing_Object(int index, float interval);
    // Draws free chimneys until as many work as the score's row asks, and starts their throws.
    void RND_NO_GENERATOR();
    // The type of the next object (1 to 4); sets the shortest and the longest stay for it.
    int Complexity_Calculator();
    // Whether the next object comes in a bubble.
    bool ObjectCover_Complexity_Calculator();
    void Level_Counter();
    void Level_Up_Animation();

    // [SECTION] Hits
    void Throw_Chimney_Object_Mash(int index, int type, platform::Vec2 point);
    void Bubble_Action(int index, platform::Vec2 point);
    void Bomb_Blast(int index, platform::Vec2 point);
    void ObjectCover(int index, platform::Vec2 point);
    void Clock_Action(int index, platform::Vec2 point);
    void UserTouchAction(platform::Vec2 point);

    // [SECTION] Touches
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    // [SECTION] Match clock and end
    void TimerClock(float dt);
    void GameOverAction(float dt);
    void Show_Score(float dt);

    // [SECTION] State, for the scene's tests
    static platform::Vec2 chimneyPoint(int index);
    const Teddy_AttackChimney& chimney(int index) const { return chimneys_[static_cast<std::size_t>(index)]; }
    int score() const { return score_; }
    int level() const { return level_; }
    bool levelReached(int level) const;
    int secondsLeft() const { return secondsLeft_; }
    int activeCount() const;
    float shortestStay() const { return shortestStay_; }
    float longestStay() const { return longestStay_; }
    bool isPaused() const;
    bool isTimeUp() const { return timeUp_; }
    bool isMatchOver() const { return matchOver_; }
    int highScore() const { return highScore_; }
    int language() const { return language_; }
    int languageValue() const { return languageValue_; }
    const HudLabel& secondsLabel() const { return secondsLabel_; }
    const HudLabel& levelLabel() const { return levelLabel_; }
    const HudLabel& scoreLabel() const { return scoreLabel_; }
    const LevelLabelPair& banner() const { return banner_; }
    const ScaleInScoreBoard& board() const { return board_; }
    const TouchRipple& ripple() const { return ripple_; }
    SnapshotPause* pauseButton() const { return pause_; }
    TiqImage* sun() const { return sun_; }
    platform::ProgressTimer* timerCircle() const { return timerCircle_; }
    platform::ParticleSystem* finishParticle() const { return finishParticle_; }

private:
    Teddy_AttackChimney& chimneyAt(int index) { return chimneys_[static_cast<std::size_t>(index)]; }
    void addBackground();
    void addMatchClock();
    void addLevelAndScore();
    void addChimneys();
    // The object's up, wait and down moves, and a call at the end when `landing` is set.
    void flyObject(TiqImage* sprite, platform::Vec2 point, float stay, int index, bool landing);
    TiqImage* addFlyingSprite(const char* file, platform::Vec2 point, int z);
    // Acts on the first chimney, front row first, whose object or bubble the point hits; true on a hit.
    bool hitChimneys(platform::Vec2 point);
    bool touchBoard(platform::Vec2 point);
    void showSeconds();
    void timeUp();

    int language_ = 0;       // caption key
    int languageValue_ = 0;  // the device's value, as the host is told it
    int score_ = 0;
    int level_ = 1;
    std::array<bool, Teddy_AttackLevel::kLevels> levelReached_{};
    int secondsLeft_ = kPlaySeconds;
    float shortestStay_ = 0, longestStay_ = 0;
    bool timeUp_ = false;
    bool matchOver_ = false;
    int highScore_ = 0;
    platform::Vec2 touchPoint_;

    std::array<Teddy_AttackChimney, kChimneys> chimneys_{};
    TiqImage* sun_ = nullptr;
    platform::ProgressTimer* timerCircle_ = nullptr;
    HudLabel secondsLabel_, levelLabel_, scoreLabel_;
    LevelLabelPair banner_;
    TouchRipple ripple_;
    SnapshotPause* pause_ = nullptr;
    ScaleInScoreBoard board_;
    platform::ParticleSystem* finishParticle_ = nullptr;
};
