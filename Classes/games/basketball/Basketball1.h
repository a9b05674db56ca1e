#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/basketball/BasketHoop.h"
#include "games/basketball/BasketWorld.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

class b2Body;
class CountUpScoreBoard;
namespace platform {
class Label;
class ParticleSystem;
class Ref;
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// Basketball: a ball waits at the bottom of the screen; the child drags it up and lets go, and it
// flies in a physics world with gravity. A ball that drops through one of the three hoops from
// above scores; a hoop slides from side to side after its first goal. A clock flying by adds five
// seconds when the ball hits it, a bird five goals. The match lasts 50 seconds plus the clock's
// bonuses; then the board counts the goals up beside the best ever ("Best_basket").
class Basketball1 : public MiniGameLayer {
public:
    static constexpr int kHoopCount = 3;
    static constexpr int kMatchSeconds = 50;
    static constexpr int kClockBonusSeconds = 5;
    static constexpr int kBirdBonusGoals = 5;
    static constexpr int kBallZ = 15;

    static platform::Scene* scene() { return sceneOf<Basketball1>(); }
    bool init() override;

    // [SECTION] Creation
    void fun_setCloud();
    void fun_Create_Lev_Comp();
    void fun_btnHomeAction(platform::Ref* sender);
    void fun_btnreplayAction(platform::Ref* sender);

    // [SECTION] Per frame: physics, sprites, hoops, goals, bonuses, the net's wobble
    void update(float dt) override;

    // [SECTION] Touches: grabbing and throwing
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    // [SECTION] Ball cycle
    void fun_Ball_Down_Move(float dt);
    void fun_checkball_out(float dt);
    void fun_generateBall(float dt);

    // [SECTION] Bonuses and voices
    void fun_TimeMovement(float dt);
    void fun_BirdFly(float dt);
    void fun_Sound_Bird_OneTime(float dt);
    void fun_StartSound(float dt);
    void fun_StartVocal(float dt);
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();

    // [SECTION] Match timer
    void fun_Timer(float dt);

    // [SECTION] State, for the scene's tests
    int goals() const { return goals_; }
    int secondsLeft() const { return secondsLeft_; }
    bool isBallReady() const { return ballReady_; }
    bool isHolding() const { return holding_; }
    bool isFallingAboveHoop() const { return fallingAboveHoop_; }
    bool hasScoredThisThrow() const { return scoredThisThrow_; }
    bool isClockHittable() const { return clockHittable_; }
    bool isBirdHittable() const { return birdHittable_; }
    bool isMatchOver() const { return matchOver_; }
    const BasketHoop& hoop(int index) const { return hoops_[static_cast<std::size_t>(index)]; }
    BasketWorld& physics() { return world_; }
    b2Body* ball() const { return ball_; }
    TiqImage* ballSprite() const { return ballSprite_; }
    TiqImage* clock() const { return clock_; }
    TiqImage* bird() const { return bird_; }
    TiqImage* timerBackground() const { return timerBackground_; }
    platform::Label* goalPopup() const { return goalPopup_; }
    platform::Label* secondsLabel() const { return secondsLabel_; }
    platform::Label* goalCounter() const { return goalCounter_; }
    CountUpScoreBoard* scoreBoard() const { return board_; }
    platform::ParticleSystem* bonusSparkle() const { return sparkle_; }
    platform::ParticleSystem* finishParticle() const { return finishParticle_; }
    // Balls of finished throws still falling below the screen.
    std::size_t finishedBallCount() const { return finishedBalls_.size(); }
    int language() const { return language_; }

private:
    struct Ball {
        b2Body* body;
        TiqImage* sprite;
    };

    void createWorld();
    void createBall(float angularDamping);
    void addScenery();
    void addHoop(int index);
    void addHud();
    void addFlyers();
    void addParticles();
    platform::Label* addLabel(const char* text, const char* font, float size, float x, float y, int z);

    void throwBall();
    void setRimsGroup(std::int16_t group);

    void slideHoops();
    void checkGoals();
    void scoreGoal(BasketHoop& hoop);
    void showGoalPopup(platform::Vec2 at);
    void checkClock();
    void checkBird();
    void wobbleTopNet();
    void dropFinishedBalls();
    void showGoals();
    bool ballMeets(const platform::Node* node) const;

    void endMatch();

    BasketWorld world_;
    std::array<BasketHoop, kHoopCount> hoops_{};
    b2Body* ball_ = nullptr;
    TiqImage* ballSprite_ = nullptr;
    std::vector<Ball> finishedBalls_;

    TiqImage* clock_ = nullptr;
    TiqImage* bird_ = nullptr;
    TiqImage* timerBackground_ = nullptr;
    platform::Label* goalPopup_ = nullptr;
    platform::Label* secondsLabel_ = nullptr;
    platform::Label* goalCounter_ = nullptr;
    platform::ParticleSystem* sparkle_ = nullptr;
    platform::ParticleSystem* finishParticle_ = nullptr;
    CountUpScoreBoard* board_ = nullptr;

    int goals_ = 0;
    int secondsLeft_ = kMatchSeconds;
    bool ballReady_ = true;
    bool holding_ = false;
    float previousHeight_ = 0, currentHeight_ = 0;  // points
    bool fallingAboveHoop_ = false;
    bool scoredThisThrow_ = false;
    bool hoopSoundStarted_ = false;
    bool clockHittable_ = true, birdHittable_ = true;
    bool clockVoiceSaid_ = false, birdVoiceSaid_ = false;
    bool matchOver_ = false;
    std::uint32_t voiceId_ = 0, birdVoiceId_ = 0;
    int language_ = 0;
};
