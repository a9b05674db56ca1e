#pragma once

#include <array>
#include <vector>

#include "games/duck_shooting/DuckLevel.h"
#include "menus/HudLabel.h"
#include "menus/LevelLabelPair.h"
#include "menus/MiniGame.h"
#include "menus/ScaleInScoreBoard.h"
#include "menus/TouchRipple.h"
#include "platform/base/Geometry.h"
#include "toolkit/XTLayer.h"

namespace platform {
class LayerColor;
class Node;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// The duck shooting game: a sixty-second shooting gallery on a river. A cannon at the bottom centre
// turns towards every touch and fires (at most once every 0.3 s); ducks of four colours, taken from
// pools of reusable sprites, swim across the river or walk along its far bank; a boat with two cats
// crosses now and then and must not be shot. A tap hits yellow and colour ducks, a double tap white
// and black ones. Every 40 points raise the level, which shortens the generators' intervals, speeds
// the ducks up and shows bomb and clock signs (bomb ducks take 5 s, clock ducks give 5 s). At time-up
// the best score is stored and the score board scales in.
class DuckShooting : public MiniGame<XTLayer> {
public:
    static constexpr int kPlaySeconds = 60;
    static constexpr int kPoolSize = 5;
    static constexpr float kShotCoolDown = 0.3f;  // the cannon's recoil

    // The pools, in the order of the duck table.
    enum Pool {
        SwimYellow,
        SwimBlack,
        SwimWhite,
        SwimColor,
        WalkYellow,
        WalkColor,
        WalkWhite,
        WalkBlack,
        kPoolCount
    };
    enum class Sign { None, Bomb, Clock };
    using CatParts = std::array<const char*, 12>;

    static platform::Scene* scene() { return sceneOf<DuckShooting>(); }
    bool init() override;

    // [SECTION] Creation
    void Create_Sprites();

    // [SECTION] Touches and gestures
    void xtTouchesBegan(const std::vector<platform::Touch*>& touches) override;
    void xtTouchesMoved(const std::vector<platform::Touch*>& touches) override;
    void xtTouchesEnded(const std::vector<platform::Touch*>& touches) override;
    void xtDoubleTapGesture(platform::Vec2 position) override;
    void UserTouchAction(platform::Vec2 point);
    void BombBlastAction(platform::Vec2 point, float scaleX, float scaleY);
    // The cannon's angle towards a point of the layer (degrees; atan2 in points).
    float aimAngle(platform::Vec2 point) const;

    // [SECTION] Voices
    void PlayAppriciationSound();
    void PlayDepriciationSound();

    // [SECTION] Generators and the boat (repeating timers)
    void GenerateSwimmingDuck_Yellow(float dt);
    void GenerateSwimmingDuck_White(float dt);
    void GenerateSwimmingDuck_Black(float dt);
    void GenerateSwimmingDuck_Color(float dt);
    void GenerateWalkingDuck_Yellow(float dt);
    void GenerateWalkingDuck_White(float dt);
    void GenerateWalkingDuck_Black(float dt);
    void GenerateWalkingDuck_Color(float dt);
    void MoveBoat(float dt);

    // [SECTION] Per frame, clock, levels and end of play
    void update(float dt) override;
    void StartTimer(float dt);
    void LevelUpAnimation();
    void Show_Score();

    // [SECTION] State, for the scene's tests
    int score() const { return score_; }
    int timeLeft() const { return timeLeft_; }
    bool isGameOver() const { return gameOver_; }
    bool isLevelSetUp(int level) const { return levelReached_[static_cast<std::size_t>(level)]; }
    int levelUps() const { return levelUps_; }
    float swimmingSeconds() const { return swimmingSeconds_; }
    float walkingSeconds() const { return walkingSeconds_; }
    float boatSeconds() const { return boatSeconds_; }
    // The interval the level gave the timer (seconds).
    float timerInterval(DuckTimer timer) const { return intervals_[static_cast<std::size_t>(timer)]; }
    int poolSize(Pool pool) const { return static_cast<int>(ducks_[pool].size()); }
    TiqImage* duck(Pool pool, int index) const { return ducks_[pool][static_cast<std::size_t>(index)]; }
    Sign signShown(Pool pool, int index) const;
    // The sign picture of swimming yellow or black duck `index`; nullptr for the other pools.
    TiqImage* sign(Pool pool, int index) const;
    TiqImage* cannon() const { return cannon_; }
    TiqImage* blast() const { return blast_; }
    platform::LayerColor* boat() const { return boat_; }
    platform::Node* boatBody() const { return boatBody_; }
    platform::ParticleSystem* muzzleFlash() const { return muzzleFlash_; }
    platform::ParticleSystem* endStars() const { return endStars_; }
    const TouchRipple& touchMarker() const { return touchMarker_; }
    const HudLabel& levelLabel() const { return levelLabel_; }
    const HudLabel& scoreLabel() const { return scoreLabel_; }
    const HudLabel& timeLabel() const { return timeLabel_; }
    const LevelLabelPair& levelUpLabels() const { return levelUpLabels_; }
    const ScaleInScoreBoard& board() const { return board_; }
    int language() const { return language_; }

private:
    // Creation
    void addSkyAndRiver();
    void addCannonAndMarker();
    void addBoat();
    platform::Node* addCat(const CatParts& parts, float width, float height, platform::Vec2 at, int z);
    void addPools();
    TiqImage* addDuck(Pool pool, int index);
    void addEyes(TiqImage* duck, const char* open, const char* closed);
    void addLegsAndShadow(TiqImage* duck);
    void addTail(TiqImage* duck);
    void addSign(Pool pool, int index, TiqImage* duck);
    void addHud();
    void addEndStars();
    void scheduleLevelTimers(const DuckLevel& level);

    // Touches
    platform::Vec2 touchLocation(const std::vector<platform::Touch*>& touches);
    void fireCannon(platform::Vec2 at, float angle);
    bool hitByTap(platform::Vec2 at);
    bool hitByDoubleTap(const platform::Rect& area);
    void scoreHit(Pool pool, int index, platform::Vec2 at);

    // Generators
    int idleDuck(Pool pool) const;
    void swim(Pool pool, bool toRight, float startY, float endY, float seconds);
    void walk(Pool pool, int index, float seconds);

    // Frame
    void endPlay();
    void wrapRiverStrips();
    void raiseLevels();
    void setUpLevel(int level);

    std::array<std::vector<TiqImage*>, kPoolCount> ducks_;
    std::array<std::array<TiqImage*, kPoolSize>, 2> signs_{};  // swimming yellow, swimming black
    std::array<TiqImage*, 5> clouds_{};
    std::array<TiqImage*, 2> riverStrips_{};
    TiqImage* cannon_ = nullptr;
    TiqImage* blast_ = nullptr;
    platform::LayerColor* boat_ = nullptr;
    platform::Node* boatBody_ = nullptr;  // bobs inside the boat while the boat crosses
    platform::ParticleSystem* muzzleFlash_ = nullptr;
    platform::ParticleSystem* endStars_ = nullptr;
    TouchRipple touchMarker_;
    HudLabel levelLabel_, scoreLabel_, timeLabel_;
    LevelLabelPair levelUpLabels_;
    ScaleInScoreBoard board_;

    int score_ = 0;
    int timeLeft_ = 0;
    std::array<bool, DuckLevel::kLastSetUp + 1> levelReached_{};
    std::array<float, kDuckTimerCount> intervals_{};
    float swimmingSeconds_ = 0, walkingSeconds_ = 0, boatSeconds_ = 0;
    bool gameOver_ = false;
    int levelUps_ = 0;
    int language_ = 0;
    platform::Vec2 touchLocation_;
};
