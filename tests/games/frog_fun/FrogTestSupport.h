#pragma once

// Frog fun on the games' fixture; helpers that read the row of stands and play the jumps that land
// or fall on purpose.

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "games/frog_fun/FrogFun.h"
#include "menus/BestScore.h"
#include "platform/scene/Label.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"

namespace frogtest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kShortTap{300, 400};
inline constexpr platform::Vec2 kLongTap{800, 400};
inline constexpr platform::Vec2 kMiddleTap{512, 400};
using gametest::kMenuShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 275};
inline constexpr platform::Vec2 kBoardReplay{600, 275};

struct Settings {
    std::string language = "en";
    std::uint32_t seed = 7;
    // A best score stored before the game starts (none when negative).
    int storedBest = -1;
};

class FrogFixture : public gametest::GameFixture<FrogFun> {
protected:
    void start(Settings settings = {}) {
        GameFixture::start({.language = settings.language,
                            .seed = settings.seed,
                            .beforeGame = [best = settings.storedBest] {
                                if (best < 0) return;
                                platform::SettingsStore::shared().setIntForKey(BestScore::kFrogFun, best);
                                platform::SettingsStore::shared().flush();
                            }});
    }

    // Starts with the first seed whose row passes the test (seeds 1..400); fails when none does.
    void startWhere(const std::function<bool()>& rowIsRight, Settings settings = {}) {
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            settings.seed = seed;
            start(settings);
            if (HasFatalFailure() || rowIsRight()) return;
        }
        FAIL() << "no seed gives the row asked for";
    }

    // [SECTION] The row, in reference units from the frog
    platform::Node* nodeAhead(FrogRow::Group group, float distance) const {
        return game()->row().firstAt(group, (FrogFun::kFrogX + distance) * u(), 0.5f * u());
    }
    bool standAhead(float distance) const { return nodeAhead(FrogRow::kStands, distance) != nullptr; }
    int liveCount(FrogRow::Group group) const {
        int count = 0;
        game()->row().forEach(group, [&](platform::Node*) { ++count; });
        return count;
    }

    // [SECTION] Jumps
    // A short or long tap, then the jump's time and one frame for the landing or fall.
    void jumpShort() {
        tap(kShortTap);
        stage().advance(FrogFun::kShortSeconds);
    }
    void jumpLong() {
        tap(kLongTap);
        stage().advance(FrogFun::kLongSeconds);
    }
    // The jump that lands (short when a stand lies 200 units ahead); false when none would.
    bool hop() {
        if (standAhead(FrogFun::kShortJump)) {
            jumpShort();
        } else if (standAhead(FrogFun::kLongJump)) {
            jumpLong();
        } else {
            return false;
        }
        stage().frame();
        return game()->isTapEnabled();
    }
    // The jump that falls; false when both would land.
    bool fallIn() {
        if (!standAhead(FrogFun::kShortJump)) {
            jumpShort();
        } else if (!standAhead(FrogFun::kLongJump)) {
            jumpLong();
        } else {
            return false;
        }
        stage().frame();
        return !game()->isTapEnabled();
    }
    // Hops on until a jump can fall, then falls; false when none could in twenty hops.
    bool fallSomewhere() {
        for (int round = 0; round < 20; ++round) {
            if (fallIn()) return true;
            if (!hop()) return false;
        }
        return false;
    }
    // Waits out a fall until taps are taken again.
    void waitOutFall() { stage().advance(2.6f); }

    // Advances until the clock shows `seconds` (at most a minute).
    void runClockTo(int seconds) {
        for (int frame = 0; frame < 60 * 60 && game()->timeLeft() > seconds; ++frame) stage().frame();
    }

    static int storedBest() { return platform::SettingsStore::shared().intForKey(BestScore::kFrogFun); }
    static bool bestStored() { return platform::SettingsStore::shared().holdsInt(BestScore::kFrogFun); }
};

}  // namespace frogtest
