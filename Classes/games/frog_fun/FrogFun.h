#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/frog_fun/FrogRow.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

namespace platform {
class Label;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class CountUpScoreBoard;
class TiqImage;

// Frog fun: a frog on a lily pad in a river. A tap on the left half jumps 200 units (the row of
// stands moves left by as much), a tap on the right half 400. Landing on a stand collects its coin
// or time bonus and adds new stands further right; missing drops the frog into the water and puts it
// back two seconds later. The 20 s clock starts at the first tap; when it runs out the score board
// counts the coins up and shows the best, stored as "Best_Score". The end of the game chain: only
// the "menu.png" shortcut.
class FrogFun : public MiniGameLayer {
public:
    static constexpr int kPlaySeconds = 20;
    static constexpr int kBonusSeconds = 3;  // what the bonus captions say it adds
    static constexpr float kShortJump = 200, kLongJump = 400;
    static constexpr float kShortSeconds = 0.2f, kLongSeconds = 0.4f;
    static constexpr float kFrogX = 512;
    static constexpr float kStandY = 228, kPickupY = 285;

    static platform::Scene* scene() { return sceneOf<FrogFun>(); }
    bool init() override;

    // [SECTION] Creation
    void fun_setCloud();
    void fun_SetRiverAnimation();
    void fun_GenerateStand();
    void fun_Create_Lev_Comp();
    void fun_StartSound(float dt);

    // [SECTION] Scenery
    void fun_RiverMove(float dt);
    void fun_backGround_Move();

    // [SECTION] Touches
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    // [SECTION] Jumps, landing and falling
    void fun_HideMainFrog();
    void fun_ShowMainFrog(float dt);
    void fun_RemoveStand();
    void fun_Frog_In_Water(float dt);
    void fun_Check_Back_Coin_Time(float dt);
    void fun_TapOn(float dt);
    void fun_ResertCoinParticle(float dt);
    void fun_ResertTimerParticle(float dt);

    // [SECTION] Clock, voices and end of play
    void fun_Timer(float dt);
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();
    void fun_btnHomeAction(platform::Ref* sender);
    void fun_btnreplayAction(platform::Ref* sender);

    // [SECTION] State, for the scene's tests
    // The picture of the n-th stand built (1 is the starting stand).
    static const char* standPicture(int standsMade);
    const FrogRow& row() const { return row_; }
    int timeLeft() const { return timeLeft_; }
    int coins() const { return coins_; }
    bool isTapEnabled() const { return tapEnabled_; }
    bool isFirstTapPending() const { return firstTapPending_; }
    bool isGameOver() const { return gameOver_; }
    int standsMade() const { return standsMade_; }
    int voiceStep() const { return voiceStep_; }
    int language() const { return language_; }
    const std::array<TiqImage*, 4>& bankStrips() const { return bank_; }
    const std::array<TiqImage*, 3>& ripples() const { return ripples_; }
    TiqImage* frogBody() const { return body_; }
    TiqImage* jumpingFrog() const { return jumpFrog_; }
    TiqImage* fallSplash() const { return splash_; }
    TiqImage* waterRing() const { return waterRing_; }
    platform::Label* coinsLabel() const { return coinsLabel_; }
    platform::Label* clockLabel() const { return clockLabel_; }
    const std::array<platform::Label*, 3>& coinLabels() const { return coinLabels_; }
    const std::array<platform::Label*, 3>& bonusLabels() const { return bonusLabels_; }
    platform::ParticleSystem* clockStars() const { return clockStars_; }
    platform::ParticleSystem* coinStars() const { return coinStars_; }
    platform::ParticleSystem* finishStars() const { return finishStars_; }
    CountUpScoreBoard* board() const { return board_; }

private:
    void addScenery();
    void addHud();
    void addRiseLabels(std::array<platform::Label*, 3>& labels, const char* text);
    platform::ParticleSystem* addStars(platform::Vec2 at);
    void addFinishStars();
    void addStartingStandAndFrog();
    void addFrog();
    void startBlinking();
    void addPickup(platform::Node* stand);

    void jump(float distance, float seconds, const char* sound);
    void land();
    void fall();
    // Takes the coin or bonus of the stand under the frog (after a landing, and 2.3 s after a fall).
    void collect();
    void collectCoin(platform::Node* coin);
    void collectBonus(platform::Node* bonus);
    void rise(const std::array<platform::Label*, 3>& labels);
    void squat(TiqImage* part, float height);
    void putFrogBack(TiqImage* part, platform::Vec2 home);
    void playProgressVoices();
    void endOfPlay();
    void countedUp();
    float tolerance() const;

    FrogRow row_;
    std::array<TiqImage*, 4> bank_{};
    std::array<TiqImage*, 3> ripples_{};
    TiqImage* boardCoin_ = nullptr;
    TiqImage* clockBack_ = nullptr;
    TiqImage* body_ = nullptr;
    TiqImage* eyeLeft_ = nullptr;
    TiqImage* eyeRight_ = nullptr;
    TiqImage* blink_ = nullptr;
    TiqImage* jumpFrog_ = nullptr;
    TiqImage* splash_ = nullptr;
    TiqImage* waterRing_ = nullptr;
    platform::Label* coinsLabel_ = nullptr;
    platform::Label* clockLabel_ = nullptr;
    std::array<platform::Label*, 3> coinLabels_{};
    std::array<platform::Label*, 3> bonusLabels_{};
    platform::ParticleSystem* clockStars_ = nullptr;
    platform::ParticleSystem* coinStars_ = nullptr;
    platform::ParticleSystem* finishStars_ = nullptr;
    CountUpScoreBoard* board_ = nullptr;

    int timeLeft_ = kPlaySeconds;
    int coins_ = 0;
    int bestBefore_ = 0;
    bool tapEnabled_ = true;
    bool firstTapPending_ = true;
    bool gameOver_ = false;
    bool firstStandMade_ = false;
    int standsMade_ = 0;
    int voiceStep_ = 0;
    int language_ = 0;
    std::uint32_t jumpSoundId_ = 0, praiseId_ = 0, encouragementId_ = 0, fallVoiceId_ = 0;
    platform::Vec2 touchLocation_;
};
