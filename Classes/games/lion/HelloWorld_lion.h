#pragma once

#include <array>
#include <vector>

#include "games/lion/LionFirePot.h"
#include "games/lion/LionLevel.h"
#include "games/lion/LionRing.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"

namespace platform {
class Label;
class Node;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class TiqButton;
class TiqImage;

// The lion ring jump: a long course running to the right. Holding the forward button runs the lion
// on, the back button walks it slowly back, the jump button leaps. Rings of fire drift towards the
// lion and fire pots slide along the ground; the lion must pass through the rings above their lower
// rim and over the pots' flames. Past the 100 m marker, on the ground, the level is completed;
// touching fire fails it. The view follows a point 312 units ahead of the lion and carries the
// buttons, the level plate and the settings overlay along. The level is LION_LEVEL_NO.
class HelloWorld_lion : public MiniGameLayer {
public:
    static constexpr int kRingCount = 3;   // the rings that burn; a fourth makes the double ring
    static constexpr int kMarkerCount = 10;
    static constexpr float kPraiseLockSeconds = 7.0f;
    // How far ahead of the lion (points) a ring must be to be doubled.
    static constexpr float kDoubleRingLead = 824;
    enum JumpState { kOnGround = 0, kJumpAsked = 1, kInTheAir = 2 };

    static platform::Scene* scene() { return sceneOf<HelloWorld_lion>(); }
    bool init() override;

    // [SECTION] Creation
    void setGameLevel(int level);
    float GetCupSpeed() const;
    float GetCupVariance() const;
    void Create_Playarea();

    // [SECTION] Timers
    void Update(float dt);
    void UpdateObjectPosition(float dt);
    void CallTwoRingAction(float dt);
    void TwoRingsAction(float dt);
    void Reset_Jump(float dt);

    // [SECTION] Touches and buttons
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    void touchesCancelled(const std::vector<platform::Touch*>& touches) override;
    void JumpAction(platform::Ref* sender);
    void PlayAppriciationSound();

    // [SECTION] End of play
    void Create_LevelComplete(float dt);

    // [SECTION] State, for the scene's tests
    const LionLevel& level() const { return level_; }
    bool isRunning() const { return running_; }
    bool isBacking() const { return backing_; }
    int jumpState() const { return jumpState_; }
    bool isBurnt() const { return burnt_; }
    bool isCompleted() const { return completed_; }
    bool hasDoubleRing() const { return doubleRing_; }
    int chosenRing() const { return chosenRing_; }
    int language() const { return language_; }
    // Points; the lion's step per frame and the speeds per second.
    float lionStep() const { return lionStep_; }
    float scenerySpeed() const { return scenerySpeed_; }
    TiqImage* lion() const { return lion_; }
    TiqImage* lionShadow() const { return shadow_; }
    TiqImage* forwardButton() const { return forward_; }
    TiqImage* backButton() const { return back_; }
    TiqButton* jumpButton() const { return jump_; }
    TiqImage* levelPlate() const { return levelPlate_; }
    platform::Label* levelLabel() const { return levelLabel_; }
    TiqImage* background(int i) const { return backgrounds_[static_cast<std::size_t>(i)]; }
    TiqImage* sky(int i) const { return skies_[static_cast<std::size_t>(i)]; }
    TiqImage* cloud(int i) const { return clouds_[static_cast<std::size_t>(i)]; }
    TiqImage* marker(int i) const { return markers_[static_cast<std::size_t>(i)]; }
    platform::Label* markerLabel(int i) const { return markerLabels_[static_cast<std::size_t>(i)]; }
    // Rings 0 to 2 and the fourth (3), which only follows the chosen ring once the double ring is up.
    const LionRing& ring(int i) const { return rings_[static_cast<std::size_t>(i)]; }
    TiqImage* ringHitBox(int i) const { return hitBoxes_[static_cast<std::size_t>(i)]; }
    const LionFirePot& pot(int i) const { return pots_[static_cast<std::size_t>(i)]; }
    platform::ParticleSystem* burnParticles() const { return burn_; }
    platform::ParticleSystem* finishParticle(int i) const { return finish_[static_cast<std::size_t>(i)]; }
    platform::Node* viewFocus() const { return focus_.get(); }
    // The lion cannot be walked back further left than this x (points).
    float backLimit() const;
    const PlainLevelBoard& board() const { return board_; }

private:
    void addScenery();
    void addMarkers();
    void addRings();
    void addPots();
    void addLion();
    void addButtons();
    void addLevelPlate();
    void addParticles();
    TiqImage* addScaledPicture(const char* file, float x, float y, int z, float scaleX, float scaleY);
    void driftAtScenerySpeed(platform::Node* node) const;
    platform::ParticleSystem* addParked(const char* file, int z);

    void followTheLion();
    void carryTheInterface();
    void moveTheLion();
    void startJump();
    void startRunFrames();
    void standStill();
    void recycleClouds();
    void recycleRingsAndPots();
    void testFire();
    void burn();
    void checkCompletion();
    void placeDoubleRing();
    void placeHitBoxes();
    void endPlay();
    bool isPlaying() const { return !burnt_ && !completed_; }
    float lionX() const;
    // x (points) of a reference distance in x.
    float ux(float reference) const { return reference * refU(); }

    LionLevel level_;
    float lionStep_ = 0, scenerySpeed_ = 0;
    bool running_ = false, backing_ = false;
    int jumpState_ = kOnGround;
    bool burnt_ = false, completed_ = false;
    bool doubleRing_ = false;
    int chosenRing_ = 0;
    int language_ = 0;

    std::array<TiqImage*, 5> backgrounds_{};
    std::array<TiqImage*, 5> skies_{};
    std::array<TiqImage*, 4> creepers_{};
    std::array<TiqImage*, 5> clouds_{};
    std::array<TiqImage*, kMarkerCount> markers_{};
    std::array<platform::Label*, kMarkerCount> markerLabels_{};
    std::array<LionRing, kRingCount + 1> rings_{};
    std::array<TiqImage*, kRingCount> hitBoxes_{};
    std::array<LionFirePot, 3> pots_{};
    std::array<float, 3> potOffsets_{};
    TiqImage* sun_ = nullptr;
    TiqImage* lion_ = nullptr;
    TiqImage* shadow_ = nullptr;
    TiqImage* forward_ = nullptr;
    TiqImage* back_ = nullptr;
    TiqButton* jump_ = nullptr;
    TiqImage* levelPlate_ = nullptr;
    platform::Label* levelLabel_ = nullptr;
    platform::ParticleSystem* burn_ = nullptr;
    std::array<platform::ParticleSystem*, 2> finish_{};
    // The point the view centres on, outside the tree: the follow runs as long as this holds it.
    platform::RefPtr<platform::Node> focus_;
    PlainLevelBoard board_;
};
