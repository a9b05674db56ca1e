#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "games/rabbit/RabbitLevel.h"
#include "menus/HudLabel.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

namespace platform {
class Label;
class Layer;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// The rabbit carrot game: a rabbit pops up at random spots along the horizon and sinks again; the
// child taps the basket to take a carrot and flicks it upwards; a carrot that meets the rabbit while
// it is up is caught. Ten catches in sixty seconds pass the level. Higher levels open more spots,
// keep the rabbit up for less time, lower the lowest throw and add wind that pushes throws sideways.
// The level is RABBIT_LEVEL_NO (RabbitLevel.h); only the board's next button raises it.
class RabbitGame : public MiniGameLayer {
public:
    static constexpr int kSpotCount = 9;
    static constexpr int kPlaySeconds = 60;
    static constexpr int kCatchesToPass = 10;
    // A flick lasts fewer than this many ticks of CalculateTime (0.01 s each) to throw.
    static constexpr int kFlickTicks = 30;

    static platform::Scene* scene() { return sceneOf<RabbitGame>(); }
    bool init() override;

    // [SECTION] Creation
    void Create_Sprite();
    // Reads the level table row of RABBIT_LEVEL_NO, clears the catches and the wind, schedules the wind.
    void SetLevel();

    // [SECTION] Rabbit cycle
    // Every frame: unless the rabbit is busy, pops it up at a fresh spot, keeps it up, sinks it.
    void ShowRabbit(float dt);
    void HideRabbit();
    // Every frame: clouds that left the window come back on the right; the hit box follows the rabbit.
    void update(float dt) override;

    // [SECTION] Touches
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    // Every 0.01 s while a finger is down: the flick's length.
    void CalculateTime(float dt);

    // [SECTION] Catch
    void checkcollide(float dt);
    void CatchAction();
    void ResetCarrot();
    void ResetCatch(float dt);
    void PlayAppriciationSound();
    void PlayPickCarrot(float dt);

    // [SECTION] Wind
    void ActivateWindLeft(float dt);
    void DeactivateWindLeft(float dt);
    void ActivateWindRight(float dt);
    void DeactivateWindRight(float dt);

    // [SECTION] Expressions, every 4 s
    void randomExpression(float dt);
    void confuseExpression();
    void lipoutExpression();
    void happyExpression();
    void weiredExpression();
    void sadExpression();
    void normalExpression();

    // [SECTION] Countdown and board
    void StartTimer(float dt);
    void Create_LevelComplete(float dt);

    // [SECTION] State, for the scene's tests
    // Reference positions of the spots and the aim angles that go with them.
    static platform::Vec2 spotPosition(int spot);
    static float aimAngle(int spot);
    const RabbitLevel& level() const { return level_; }
    int firstSpot() const { return firstSpot_; }
    int lastSpot() const { return lastSpot_; }
    int lastSpotShown() const { return lastSpotShown_; }
    float stayTime() const { return stayTime_; }
    // Points.
    float minThrowHeight() const { return minThrowHeight_; }
    float windLeftOffset() const { return windLeftOffset_; }
    float windRightOffset() const { return windRightOffset_; }
    platform::Vec2 carrotHome() const { return carrotHome_; }
    int caught() const { return caught_; }
    int secondsLeft() const { return secondsLeft_; }
    int upwardMoves() const { return upwardMoves_; }
    float flickTime() const { return flickTime_; }
    bool isPassed() const { return passed_; }
    bool isGameOver() const { return gameOver_; }
    int language() const { return language_; }
    TiqImage* carrot() const { return carrot_; }
    TiqImage* basketBack() const { return basketBack_; }
    TiqImage* basketFront() const { return basketFront_; }
    TiqImage* aimArea() const { return aimArea_; }
    TiqImage* rabbitBox() const { return rabbitBox_; }
    TiqImage* hand() const { return hand_; }
    TiqImage* handCarrot() const { return handCarrot_; }
    TiqImage* mouth() const { return mouth_; }
    platform::Layer* rabbitLayer() const { return rabbitLayer_; }
    const HudLabel& levelLabel() const { return levelLabel_; }
    const HudLabel& scoreLabel() const { return scoreLabel_; }
    const HudLabel& timerLabel() const { return timerLabel_; }
    platform::ParticleSystem* windParticle(int index) const { return wind_[index]; }
    platform::ParticleSystem* finishParticle() const { return finishParticle_; }
    const PlainLevelBoard& board() const { return board_; }
    TiqImage* boardHome() const { return board_.home(); }
    TiqImage* boardReplay() const { return board_.replay(); }
    TiqImage* boardNext() const { return board_.next(); }
    platform::Label* boardTitle() const { return board_.title(); }

private:
    void addRabbit();
    TiqImage* addRabbitPart(const char* file, float x, float y, int z);
    void wiggleEar(TiqImage* ear, float turnSeconds);
    void startBlinking();
    void addBasketAndCarrot();
    void addAimAreaAndRabbitBox();
    void addPanelsAndLabels();
    void addWind();
    void scheduleWind();
    void playStartVoice();

    int pickSpot() const;
    void pickCarrot(platform::Vec2 point);
    bool isCarrotHome() const;
    void throwCarrot(platform::Vec2 upAt);
    void animateMouth(std::initializer_list<const char*> frames);
    void setWind(int first, bool on, float& offset, float value);
    void timeUp();

    TiqImage* sky_ = nullptr;
    TiqImage* backgroundUp_ = nullptr;
    TiqImage* backgroundDown_ = nullptr;
    std::array<TiqImage*, 5> clouds_{};
    TiqImage* basketFront_ = nullptr;
    TiqImage* basketBack_ = nullptr;
    TiqImage* carrotStack_ = nullptr;
    TiqImage* carrot_ = nullptr;
    platform::Vec2 carrotHome_;
    TiqImage* aimArea_ = nullptr;
    platform::Layer* rabbitLayer_ = nullptr;
    TiqImage* handCarrot_ = nullptr;
    TiqImage* rabbitBox_ = nullptr;
    TiqImage* mouth_ = nullptr;
    TiqImage* eye_ = nullptr;
    TiqImage* hand_ = nullptr;

    RabbitLevel level_;
    int firstSpot_ = 0, lastSpot_ = 0;
    int lastSpotShown_ = -1;
    float stayTime_ = 0;
    float minThrowHeight_ = 0;
    float windLeftOffset_ = 0, windRightOffset_ = 0;
    int caught_ = 0;
    int secondsLeft_ = 0;
    int language_ = 0;

    platform::Vec2 touchPoint_, touchDownPoint_, touchUpPoint_;
    int upwardMoves_ = 0;
    float flickTime_ = 0;
    // Whole ticks of the flick: summing 0.01 thirty times in float stays just short of 0.3.
    int flickTicks_ = 0;
    bool passed_ = false;
    bool gameOver_ = false;

    HudLabel levelLabel_, scoreLabel_, timerLabel_;
    // WindLeft, LeafWindLeft, WindRight, LeafWindRight.
    std::array<platform::ParticleSystem*, 4> wind_{};
    platform::ParticleSystem* finishParticle_ = nullptr;
    PlainLevelBoard board_;
};
