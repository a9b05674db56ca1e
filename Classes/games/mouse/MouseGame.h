#pragma once

#include <array>
#include <vector>

#include "games/mouse/MouseLevel.h"
#include "menus/HudLabel.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

namespace platform {
class Layer;
class LayerColor;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// The mouse game: a mouse on one river bank, a swim ring at the bottom and an arrow on the river.
// The child swipes the ring up; it glides to the arrow's height at the swipe's x (plus an error that
// grows with the level) and the mouse jumps to the arrow. On the ring it scores and goes on to the
// other bank, else it falls into the water. After sixty seconds enough points complete the level.
// From level 6 the arrow moves by itself and ring and arrow shrink. The level is MOUSE_LEVEL_NO
// (MouseLevel.h); only the board's next button raises it.
class MouseGame : public MiniGameLayer {
public:
    static constexpr int kPlaySeconds = 60;
    // The landing is judged this long after the launch.
    static constexpr float kJudgeSeconds = 0.42f;
    // A swipe must be longer than this (reference units of height) to launch.
    static constexpr float kMinSwipe = 20;
    static constexpr float kMouseSize = 144;
    static constexpr platform::Vec2 kLeftBank{1.783407f, 406.860046f};
    static constexpr platform::Vec2 kRightBank{877.43634f, 406.860046f};

    static platform::Scene* scene() { return sceneOf<MouseGame>(); }
    bool init() override;

    // [SECTION] Creation
    void Create_Sprites();

    // [SECTION] Arrow
    void SetIndicator();
    void MoveIndicator(float dt);

    // [SECTION] Touches
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    // [SECTION] Jump
    // The random error of a swipe for the level (points).
    float GetSwipeVariation() const;
    void InWaterAnimation();
    void CheckCollide();
    void ResetMouse();
    void Mouse_Side_View();
    void Mouse_Front_View();

    // [SECTION] Expressions
    void NormalExpression(float dt = 0);
    void HappyExpression();
    void SadExpression();

    // [SECTION] Rain
    void StartRainDrops(float dt);
    void StopRainDrops(float dt);

    // [SECTION] Clock, board and voices
    void StartTimer(float dt);
    void Create_LevelComplete();
    void PlayAppriciationSound();
    void PlayDepriciationSound();

    // Every frame: the foot marker follows the mouse; clouds that left the window come back.
    void update(float dt) override;

    // [SECTION] State, for the scene's tests
    const MouseLevel& level() const { return level_; }
    int score() const { return score_; }
    int secondsLeft() const { return secondsLeft_; }
    bool isLevelCompleted() const { return levelCompleted_; }
    bool isEnded() const { return ended_; }
    bool willRain() const { return willRain_; }
    int language() const { return language_; }
    platform::Vec2 ringHome() const { return ringHome_; }
    platform::LayerColor* mouse() const { return mouse_; }
    TiqImage* ring() const { return ring_; }
    TiqImage* arrow() const { return arrow_; }
    TiqImage* footMarker() const { return footMarker_; }
    TiqImage* splash() const { return splash_; }
    TiqImage* body() const { return body_; }
    TiqImage* expression() const { return expression_; }
    TiqImage* eyes() const { return eyes_; }
    const HudLabel& levelLabel() const { return levelLabel_; }
    const HudLabel& scoreLabel() const { return scoreLabel_; }
    const HudLabel& timeLabel() const { return timeLabel_; }
    platform::ParticleSystem* rain() const { return rain_; }
    platform::ParticleSystem* finishParticle() const { return finishParticle_; }
    const PlainLevelBoard& board() const { return board_; }

private:
    void addSceneryAndWater();
    void addClouds();
    void addRingAndArrow();
    void addMouse();
    TiqImage* addMousePart(const char* file, float x, float y, int z);
    void addPanelsAndLabels();
    void addRain();
    void decideRain();
    void setUpMovingArrow();

    bool isValidSwipe() const;
    void launch();
    bool isOnRing() const;
    void land();
    void fall();
    void setBodyPictures(const char* body, const char* hand, const char* tail);
    void showFace(const char* expression, const char* eyes);
    void endPlay();

    MouseLevel level_;
    int secondsLeft_ = kPlaySeconds;
    int score_ = 0;
    bool levelCompleted_ = false;
    bool ended_ = false;
    bool willRain_ = false;
    int language_ = 0;
    platform::Vec2 leftBank_, rightBank_, ringHome_;
    platform::Vec2 swipeStart_, swipeEnd_, touchLocation_;

    std::array<TiqImage*, 5> clouds_{};
    TiqImage* splash_ = nullptr;
    TiqImage* arrow_ = nullptr;
    TiqImage* ring_ = nullptr;
    platform::LayerColor* mouse_ = nullptr;
    TiqImage* body_ = nullptr;
    TiqImage* hand_ = nullptr;
    TiqImage* tail_ = nullptr;
    TiqImage* expression_ = nullptr;
    TiqImage* eyes_ = nullptr;
    TiqImage* footMarker_ = nullptr;
    HudLabel levelLabel_, scoreLabel_, timeLabel_;
    platform::ParticleSystem* rain_ = nullptr;
    platform::ParticleSystem* finishParticle_ = nullptr;
    PlainLevelBoard board_;
};
