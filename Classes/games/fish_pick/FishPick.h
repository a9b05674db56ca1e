#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "games/fish_pick/FishCreatureKind.h"
#include "games/fish_pick/FishJump.h"
#include "games/fish_pick/FishPickBoard.h"
#include "games/fish_pick/FishPickLevel.h"
#include "games/fish_pick/FishRainbow.h"
#include "games/fish_pick/FishReel.h"
#include "games/fish_pick/FishScenery.h"
#include "menus/MiniGame.h"
#include "platform/base/Geometry.h"

namespace platform {
class Label;
class ParticleSystem;
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// The fish pick: a cat on the bank holds a fishing stick whose ring hangs over a pond. Fish of
// fifteen kinds in five colours, crabs, snakes and starfish swim across; while the child holds the
// reel button the ring goes down. A fish that swims into the ring from the side it is heading for is
// caught, jumps over an arc and fills its colour's band of the rainbow; five full bands complete the
// level, the 100 s clock running out fails it. Crabs and snakes taken through the ring cost 5 s,
// starfish give 10 s. The level is Fish_Level (FishPickLevel.h).
class FishPick : public MiniGameLayer {
public:
    static constexpr int kStartSeconds = 100;
    static constexpr int kRightSwim = 10;
    static constexpr int kLeftSwim = 20;
    static constexpr int kCaughtZ = 20;
    static constexpr int kCreatureZ = 22;

    // Everything a creature's sending draws: its kind, its way, where it starts (reference units),
    // how long it takes to cross, when it first blinks and how fast its frames turn.
    struct Sending {
        int kind = 0;
        bool swimsRight = false;
        platform::Vec2 from;
        float swimSeconds = 20;
        float blinkWait = 2;
        float frameSeconds = 0.08f;
    };

    static platform::Scene* scene() { return sceneOf<FishPick>(); }
    bool init() override;

    // [SECTION] Creation
    void fun_Level();
    void fun_setCloud();
    void fun_SetCharacter();
    void fun_SetStick();
    void fun_SetRainbow();
    void fun_WaveEffect();
    void fun_WavePositionCheck(float dt);
    void fun_Create_Lev_Comp();
    void fun_StartSound(float dt);

    // [SECTION] Creatures
    void fun_GenerateFish(float dt);
    // A sending drawn as the pond draws it.
    static Sending drawSending();
    // Sends the creature; its sprite, a child of the layer tagged from its group's counter.
    TiqImage* sendCreature(const Sending& sending);
    void fun_RemoveFish(float dt);
    void fun_Sound_Acc_Fish(platform::Node* node, void* kind);

    // [SECTION] Touches and the reel
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    void touchesCancelled(const std::vector<platform::Touch*>& touches) override;
    void fun_TrigerTimer(float dt);
    void fun_TrigerBack(float dt);

    // [SECTION] Judging and progress
    void fun_CheckIntersect(float dt);
    void fun_Progress_Effect(platform::Node* node, void* group);
    void fun_HideAllProgressFish();
    void fun_reset_Timerparticle();
    void fun_Sound_Playing_Good();
    void fun_Sound_Playing_Bad();

    // [SECTION] Clock and end of level
    void fun_Timer(float dt);
    void fun_CheckLevel_Status();

    // [SECTION] Board buttons
    void fun_btnHomeAction(platform::Ref* sender);
    void fun_btnreplayAction(platform::Ref* sender);
    void fun_btnNextAction(platform::Ref* sender);

    // [SECTION] State, for the scene's tests
    int levelFactor() const { return levelFactor_; }
    int timeLeft() const { return timeLeft_; }
    bool isGameOver() const { return gameOver_; }
    bool isLevelComplete() const { return levelComplete_; }
    bool isReelActive() const { return reelActive_; }
    bool isCrabAnnounced() const { return crabAnnounced_; }
    int tagCounter(int group) const { return tagCounters_[static_cast<std::size_t>(group - 1)]; }
    int groupStart(int group) const { return groupStarts_[static_cast<std::size_t>(group - 1)]; }
    // 1 once the creature of the tag has been judged, 0 before (and for tags never given).
    int passedFlag(int tag) const;
    int languageKey() const { return language_; }
    const FishReel& reel() const { return reel_; }
    const FishRainbow& rainbow() const { return rainbow_; }
    const FishPickBoard& board() const { return board_; }
    const FishScenery& scenery() const { return scenery_; }
    TiqImage* reelButton() const { return reelButton_; }
    TiqImage* jumpArc() const { return jump_.arc(); }
    TiqImage* jumpFish(int group) const { return jump_.fish(group); }
    platform::Label* clockLabel() const { return clockLabel_; }
    TiqImage* clockBack() const { return clockBack_; }
    platform::Label* levelLabel() const { return levelLabel_; }
    platform::ParticleSystem* clockStars() const { return clockStars_; }
    platform::ParticleSystem* finishStars() const { return finishStars_; }
    TiqImage* newestCreature() const { return newestCreature_; }

private:
    void addReelButton();
    void addJumpArc();
    void addBubbles();
    void addClock();
    void addLevelPlate();
    void addFinishStars();
    platform::ParticleSystem* addParticles(const char* file, platform::Vec2 at, int z);
    void startBlink(TiqImage* eyes, float wait);

    void pressReel();
    void releaseReel();

    // Judging one creature against the ring's hit areas.
    void judge(TiqImage* creature, int group);
    void catchFish(TiqImage* fish, int group, bool fromLeft);
    void catchTimeThief(TiqImage* creature, bool fromLeft);
    void catchTimeGiver(TiqImage* starfish, bool fromLeft);
    void changeTime(int seconds);
    void showBoardFor(bool completed);

    int levelFactor_ = 7;
    int levelPlayed_ = 1;
    int timeLeft_ = kStartSeconds;
    bool gameOver_ = false;
    bool levelComplete_ = false;
    bool crabAnnounced_ = false;
    bool reelActive_ = false;
    std::array<int, FishCreatureKind::kGroups> tagCounters_{};
    std::array<int, FishCreatureKind::kGroups> groupStarts_{};
    struct Judged {
        int passed = 0;
        // Reference units per second along its swim, for a crab flung on through the ring.
        float speed = 0;
        float swimEndX = 0;
    };
    std::unordered_map<int, Judged> creatures_;
    std::uint32_t praiseVoice_ = 0, encouragementVoice_ = 0, announcementVoice_ = 0, jumpSound_ = 0,
                  reelSound_ = 0;
    int language_ = 0;

    FishScenery scenery_;
    FishReel reel_;
    FishRainbow rainbow_;
    FishPickBoard board_;
    FishJump jump_;
    std::array<TiqImage*, 5> clouds_{};
    TiqImage* reelButton_ = nullptr;
    std::array<platform::ParticleSystem*, 2> bubbles_{};
    TiqImage* clockBack_ = nullptr;
    TiqImage* clockFront_ = nullptr;
    platform::Label* clockLabel_ = nullptr;
    platform::ParticleSystem* clockStars_ = nullptr;
    TiqImage* levelPlate_ = nullptr;
    platform::Label* levelLabel_ = nullptr;
    platform::ParticleSystem* finishStars_ = nullptr;
    TiqImage* newestCreature_ = nullptr;
};
