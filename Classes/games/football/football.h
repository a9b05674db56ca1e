#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
struct FootballKick;

// Penguin football: penalty kicks against a penguin keeper. The child touches the ball on the spot
// and swipes; the direction from the spot to where the finger lifts picks one of 29 fixed kicks
// (FootballKick). Half a second after a kick towards the goal the ball is judged: on the target mark a
// goal, on the keeper or the net a miss. A new ball and target place follow 2.8 s after each kick.
// Play ends at the 61st tick of the 1.2 s clock; the count-up board shows the goals and the best.
class football : public MiniGameLayer {
public:
    static constexpr int kStartTime = 60;
    static constexpr float kClockSeconds = 1.2f;
    static constexpr int kMaxDragFrames = 200;
    static constexpr int kTargetPlaces = 8;

    static platform::Scene* scene() { return sceneOf<football>(); }
    bool init() override;

    // [SECTION] Creation
    void fun_setCloud();
    void fun_Create_Lev_Comp();
    void fun_TouchOn(float dt);
    void fun_Start_Sound(float dt);

    // [SECTION] Timers
    // The keeper's face: normal, sad, happy, round and round.
    void jellyexp(float dt);
    void fun_Timer(float dt);
    // Every frame of a drag: its length.
    void goal(float dt);

    // [SECTION] Touches and the kick
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    // The angle brought into [0, 360]; the points are not used.
    static float changingAngleAccordingToCoordinateSystem1(platform::Vec2 from, platform::Vec2 to, float angle);

    // [SECTION] Judging and the next ball
    void checkgoal(float dt);
    void fun_ballFall();
    void rendomfootball(float dt);
    void settoch(float dt);
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();

    // [SECTION] End of play and the board
    void fun_Display_Score();
    void fun_btnHomeAction(platform::Ref* sender);
    void fun_btnreplayAction(platform::Ref* sender);

    // [SECTION] State, for the scene's tests
    // The target's u for a place 1..8.
    static float targetPlaceU(int place);
    int timeLeft() const { return timeLeft_; }
    int goals() const { return goals_; }
    int ballTag() const { return ballTag_; }
    bool isBallHeld() const { return ballHeld_; }
    int dragFrames() const { return dragFrames_; }
    int targetPlace() const { return targetPlace_; }
    int keeperFace() const { return keeperFace_; }
    // The row of the last kick that flew, 0 before any.
    int lastKickRow() const { return lastKickRow_; }
    bool isPlayOver() const { return playOver_; }
    int language() const { return language_; }
    TiqImage* ball() const { return ball_; }
    TiqImage* keeper() const { return keeper_; }
    TiqImage* net() const { return net_; }
    TiqImage* target() const { return target_; }
    TiqImage* hiddenTarget() const { return hiddenTarget_; }
    platform::Label* scoreLabel() const { return scoreLabel_; }
    platform::Label* clockLabel() const { return clockLabel_; }
    platform::Label* goalBanner() const { return goalBanner_; }
    platform::Label* missBanner() const { return missBanner_; }
    platform::ParticleSystem* goalStars() const { return goalStars_; }
    platform::ParticleSystem* endStars() const { return endStars_; }
    CountUpScoreBoard* board() const { return board_; }
    // The penalty spot in points.
    platform::Vec2 penaltySpot() const { return refPoint(512, 150); }

private:
    void addScenery();
    void addKeeper();
    void startBlinking(TiqImage* blink);
    void addHud();
    platform::Label* addLabel(const char* text, const char* font, float size, float resize, float x, float y, int z,
                              platform::Color3B colour, float scale);
    platform::ParticleSystem* addStars(const char* file, float x, float y, int z);
    TiqImage* addBall();

    void kick(platform::Vec2 at);
    void runKick(const FootballKick& row);
    void diveKeeper(const FootballKick& row);
    void flyBall(const FootballKick& row);
    void showBanner(platform::Label* banner);
    void endPlay();
    void hideBanners();

    TiqImage* net_ = nullptr;
    TiqImage* target_ = nullptr;
    TiqImage* hiddenTarget_ = nullptr;
    TiqImage* keeper_ = nullptr;
    TiqImage* ball_ = nullptr;
    platform::Label* scoreLabel_ = nullptr;
    platform::Label* clockLabel_ = nullptr;
    platform::Label* goalBanner_ = nullptr;
    platform::Label* missBanner_ = nullptr;
    platform::ParticleSystem* goalStars_ = nullptr;
    platform::ParticleSystem* endStars_ = nullptr;
    CountUpScoreBoard* board_ = nullptr;

    int timeLeft_ = kStartTime;
    int goals_ = 0;
    int ballTag_ = 1;
    bool ballHeld_ = false;
    int dragFrames_ = 0;
    bool dragTimerStarted_ = false;
    int targetPlace_ = 5;
    int keeperFace_ = 0;
    int lastKickRow_ = 0;
    bool playOver_ = false;
    int language_ = 0;
    std::uint32_t praiseVoiceId_ = 0;
    std::uint32_t encouragementVoiceId_ = 0;
    platform::Vec2 touchLocation_;
};
