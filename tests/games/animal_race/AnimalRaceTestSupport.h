#pragma once

// The animal race on the games' fixture, at the level and with the animal asked for; helpers that
// choose an animal, wait for a panel button of a kind to pass behind the glass and tap it, and run a
// race to its end.

#include <functional>
#include <string>

#include "games/animal_race/AnimalRace1.h"
#include "games/animal_race/AnimalRaceLevel.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqTimer.h"

namespace racetest {

using Rules = AnimalRaceRules;

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kBoxes[5] = {{185, 410}, {185, 196}, {843, 410}, {843, 196}, {512, 410}};
inline constexpr platform::Vec2 kBoardRight{600, 295};
inline constexpr platform::Vec2 kBoardHome{400, 295};
inline constexpr const char* kBoxVoices[5] = {"Race_deer voice.mp3", "Race_dog voice.mp3", "Race_tiger voice.mp3",
                                              "Race_horse voice.mp3", "Race_lamb voice.mp3"};

struct RaceSettings {
    int level = 1;
    // The animal of an earlier race (0: none chosen yet).
    int animal = 0;
    std::string language = "en";
    std::uint32_t seed = 7;
};

class RaceFixture : public gametest::GameFixture<AnimalRace1> {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        User_Character = 0;
    }

    void start(RaceSettings settings = {}) {
        GameFixture::start({.language = settings.language,
                            .seed = settings.seed,
                            .beforeGame = [settings] {
                                Level = settings.level;
                                User_Character = settings.animal;
                            }});
    }

    // Level 1: the choice screen, then the box of the animal.
    void choose(int animal) {
        stage().advance(0.6f);
        tap(kBoxes[animal - 1]);
    }

    // A race at the level with the animal, run up to its start (travel time after the set-up).
    void startRaceAt(int level, int animal, std::uint32_t seed = 7) {
        if (level == 1) {
            start({.level = 1, .seed = seed});
            choose(animal);
        } else {
            start({.level = level, .animal = animal, .seed = seed});
        }
        stage().advance(game()->travelTime() + 0.05f);
    }

    float& speed(int animal) { return Speed1[animal - 1]; }
    float& userSpeed() { return Speed1[game()->user() - 1]; }

    // The first visible panel button of the kind whose centre is inside the glass hit area, or null.
    platform::Node* buttonInGlass(int kind) const {
        const platform::Rect glass = game()->glassHitArea()->boundingBox();
        for (int tag = Rules::firstTag(kind); tag < game()->tagCounter(kind); ++tag) {
            platform::Node* button = game()->bottomPanel()->childByTag(tag);
            if (!button || !button->isVisible()) continue;
            const platform::Rect box = button->boundingBox();
            if (glass.containsPoint({box.midX(), box.midY()})) return button;
        }
        return nullptr;
    }

    // Advances until a button of the kind stands behind the glass (false after `seconds`), then
    // touches it down and up, and lets one more frame run. `beforeTap` runs just before the touch.
    // framesWaited() is then the number of frames it advanced before the touch.
    bool tapButton(int kind, float seconds = 60, const std::function<void()>& beforeTap = nullptr) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            framesWaited_ = frame;
            if (platform::Node* button = buttonInGlass(kind)) {
                const platform::Rect box = button->boundingBox();
                const platform::Vec2 at = reference({box.midX(), box.midY()});
                if (beforeTap) beforeTap();
                tap(at);
                return true;
            }
            stage().frame();
        }
        return false;
    }

    int framesWaited() const { return framesWaited_; }

    // Runs until the race has a winner (false after `seconds`).
    bool runToFinish(float seconds = 200) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !game()->isFinished(); ++frame) stage().frame();
        return game()->isFinished();
    }

    std::string textureOf(const TiqImage* picture) const {
        return picture && picture->texture() ? picture->texture()->name() : std::string();
    }

    bool isParked(const platform::Node* node) const { return node->positionX() > 100000; }

    int framesWaited_ = 0;
};

}  // namespace racetest
