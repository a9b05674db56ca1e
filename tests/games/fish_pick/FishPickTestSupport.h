#pragma once

// The fish pick on the games' fixture, at the level asked for; helpers that hold and release the
// reel, send a creature of a chosen kind to a chosen place and catch fish of a colour.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/fish_pick/FishPick.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqTimer.h"

namespace fishtest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kReelButton{943, 130};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 295};
inline constexpr platform::Vec2 kBoardSecond{600, 295};  // replay or next

// The hit areas' centres (reference x) and the ring's lowest height.
inline constexpr float kLeftArea = FishReel::kRingX - FishReel::kHitAreaOffset;
inline constexpr float kRightArea = FishReel::kRingX + FishReel::kHitAreaOffset;
inline const float kDeepRingY = FishReel::ringY(FishReel::kDeepestStep);
// A creature at this height passes through the lowered ring.
inline constexpr float kDeepSwimY = 100;

// A fish kind (the draw k) of each colour group, as [group - 1], and the way it swims.
inline constexpr int kFishOfGroup[] = {0, 3, 6, 9, 12};

using GameSettings = gametest::LevelSettings;

class FishFixture : public gametest::LevelGameFixture<FishPick, &Fish_Level> {
protected:
    // No creature comes unless a test sends it: the pond's own sendings stop and the first five go.
    void quietPond() {
        TiqTimer::TiqUnschedule(game(), &FishPick::fun_GenerateFish);
        std::vector<platform::Node*> creatures;
        for (platform::Node* child : game()->children())
            if (child->tag() >= 10000) creatures.push_back(child);
        for (platform::Node* creature : creatures) game()->removeChild(creature);
    }

    // [SECTION] The reel
    void holdReel() { stage().touchDown(kReelButton.x, kReelButton.y); }
    void releaseReel() { stage().touchUp(kReelButton.x, kReelButton.y); }
    // Holds the reel until the ring is at its lowest.
    void lowerRing() {
        holdReel();
        stage().advance(2.5f);
        ASSERT_EQ(game()->reel().step(), FishReel::kDeepestStep);
    }
    float ringY() const { return game()->reel().ring()->positionY() / v(); }

    // [SECTION] Creatures
    static bool swimsRight(int kind) {
        return FishCreatureKind::forDraw(kind).way == FishCreatureKind::Way::Right;
    }
    // Sends a creature whose head starts at `headX` (reference units) at the height, crossing the
    // pond in `seconds`.
    TiqImage* send(int kind, float headX, bool right, float y = kDeepSwimY, float seconds = 6) {
        FishPick::Sending sending;
        sending.kind = kind;
        sending.swimsRight = right;
        sending.from = {headX, y};
        sending.swimSeconds = seconds;
        sending.blinkWait = 5;
        sending.frameSeconds = 0.1f;
        return game()->sendCreature(sending);
    }
    // A creature of the kind heading into the lowered ring from the side it swims to, 40 units away.
    TiqImage* sendIntoRing(int kind, bool right) {
        return send(kind, right ? kLeftArea - 40 : kRightArea + 40, right);
    }
    TiqImage* sendIntoRing(int kind) { return sendIntoRing(kind, swimsRight(kind)); }
    // Catches a fish of the group with the ring down; true once it has been judged caught.
    bool catchFishOf(int group) {
        TiqImage* fish = sendIntoRing(kFishOfGroup[group - 1]);
        if (!fish) return false;
        const int tag = fish->tag();
        for (int frame = 0; frame < 60 && game()->passedFlag(tag) == 0; ++frame) stage().frame();
        return game()->passedFlag(tag) == 1 && fish->zOrder() == FishPick::kCaughtZ;
    }
    // The caught fish have reached the rainbow and the jump is over.
    void waitForTheRainbow() { stage().advance(1.3f); }

    // [SECTION] Clock
    // Runs until the clock has ticked this many times since creation.
    void runClockTo(int ticks) {
        const int target = FishPick::kStartSeconds - ticks;
        for (int frame = 0; frame < 120 * 60 && game()->timeLeft() > target; ++frame) stage().frame();
        ASSERT_EQ(game()->timeLeft(), target);
    }
    // The failed board: the clock's 101st tick.
    void runOutOfTime() {
        for (int frame = 0; frame < 120 * 60 && !game()->isGameOver(); ++frame) stage().frame();
        ASSERT_TRUE(game()->isGameOver());
    }

    // [SECTION] Event log
    std::vector<nlohmann::json> eventsWhereFile(const std::string& type, const std::string& file) {
        return apptest::eventsWhere(stage(), type, "file", file);
    }
    // Index in the log of events of a type (and file, for effects).
    std::vector<std::size_t> eventIndexes(const std::string& type, const std::string& file = "") {
        std::vector<std::size_t> found;
        const auto& events = stage().events();
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].value("type", "") == type && (file.empty() || events[i].value("file", "") == file))
                found.push_back(i);
        return found;
    }
};

}  // namespace fishtest
