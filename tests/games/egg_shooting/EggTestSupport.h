#pragma once

// The egg shooting game on the games' fixture; helpers that tap the nest buttons by the head egg's
// colour, destroy eggs and run the clock down.

#include <set>
#include <string>
#include <vector>

#include "games/egg_shooting/Egg_Shooting.h"
#include "menus/SettingButtons.h"
#include "menus/SnapshotPause.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/assets/Texture.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqImage.h"

namespace eggtest {

// The file a sprite's picture came from ("" when it shows none).
inline std::string pictureOf(const platform::Node* node) {
    auto* sprite = dynamic_cast<const platform::Sprite*>(node);
    return sprite && sprite->texture() ? sprite->texture()->name() : std::string();
}

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kPauseButton{224, 590};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 280};
inline constexpr platform::Vec2 kBoardReplay{600, 280};

inline platform::SettingsStore& store() { return platform::SettingsStore::shared(); }

class EggFixture : public gametest::GameFixture<Egg_Shooting> {
protected:
    // [SECTION] Buttons
    void tapButton(int tag) { tap(Egg_Shooting::buttonPosition(tag)); }
    int headPattern() const { return game()->queue().head().pattern; }
    int headType() const { return game()->queue().head().type; }
    void tapMatching() { tapButton(headPattern()); }
    void tapWrong() { tapButton(headPattern() % 4 + 1); }

    // Taps the head egg's colour until the egg is gone (once per shell).
    void destroyHead() {
        const int head = game()->queue().headIndex();
        for (int taps = 0; taps < 4 && game()->queue().headIndex() == head; ++taps) tapMatching();
        ASSERT_NE(game()->queue().headIndex(), head) << "the head egg outlived four matching taps";
    }
    void destroyEggs(int count) {
        for (int i = 0; i < count; ++i) {
            destroyHead();
            if (HasFatalFailure()) return;
        }
    }
    // Destroys eggs until the head egg has the shells asked for; false when none comes.
    bool playUntilHeadHas(int type, int mostEggs = 400) {
        for (int i = 0; i < mostEggs && headType() != type; ++i) {
            destroyHead();
            if (HasFatalFailure()) return false;
        }
        return headType() == type;
    }

    // [SECTION] Clock
    // Runs until `seconds` after the game's creation (its clock ticks on each whole second).
    void runTo(float seconds) {
        const auto target = static_cast<std::uint64_t>(seconds * 60 + 0.5f);
        while (stage().director().frameCount() - createdAt_ < target) stage().frame();
    }
    // Frames until the time is up; false when it is not within `seconds`.
    bool runUntilTimeUp(float seconds = 120) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !game()->isTimeUp(); ++frame) stage().frame();
        return game()->isTimeUp();
    }

    // [SECTION] Store
    std::size_t storesOf(const std::string& key) { return apptest::eventsWhere(stage(), "store", "key", key).size(); }

    void start(gametest::GameSettings settings = {}) {
        GameFixture::start(std::move(settings));
        // The frame that made the scene has run.
        createdAt_ = stage().director().frameCount() - 1;
    }

    // [SECTION] Layout
    platform::Vec2 slotPoints(int slot) const { return points(EggQueue::slot(slot)); }
    // The particle systems of the layer made from the file.
    std::vector<platform::ParticleSystem*> particlesOf(const std::string& file) const {
        std::vector<platform::ParticleSystem*> found;
        for (platform::Node* child : game()->children())
            if (auto* particles = dynamic_cast<platform::ParticleSystem*>(child); particles && particles->file() == file)
                found.push_back(particles);
        return found;
    }

    std::uint64_t createdAt_ = 0;
};

}  // namespace eggtest
