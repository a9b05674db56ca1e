#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "menus/GameId.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

namespace platform {
class Scene;
class Touch;
}  // namespace platform
class TiqButton;
class TiqButtonImage;
class TiqImage;

// The game hub: a wide landscape dragged left and right, with eleven animal stations whose idle
// animations loop for ever. A tap on a station opens its game 0.2 s later. On the first visit of a
// process the landscape scrolls in by itself from its right end, and taps wait until it has.
class HelloWorld : public platform::Layer {
public:
    // Made by create() (a counted object lives on the heap); public for the platform's factory.
    HelloWorld() = default;
    // A new scene holding one new hub layer.
    static platform::Scene* scene();
    static HelloWorld* create();
    bool init() override;
    // Every picture the hub loads, its stations' idle loops and the lion's steps included, for
    // decoding ahead.
    static std::vector<std::string> pictureFiles();
    void onEnter() override;

    // [SECTION] Touches: a drag moves the landscape, a tap opens a station.
    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    // Stops all effects and goes back to a fresh title screen at once.
    void keyBackClicked() override;

    // [SECTION] The stations' call-backs, 0.2 s after a tap: a fresh scene of the game.
    void fun_Animal_RaceAction(float dt);
    void fun_basketball_Action(float dt);
    void fun_cat_Action(float dt);
    void fun_duck_Action(float dt);
    void fun_frog_Action(float dt);
    void fun_lion_Action(float dt);
    void fun_mouse_Action(float dt);
    void fun_penguin_Action(float dt);
    void fun_rabbit_Action(float dt);
    void fun_snail_Action(float dt);
    void fun_snake_Action(float dt);
    // The call-back a tap on the game's station schedules.
    using StationCallback = void (HelloWorld::*)(float);
    static StationCallback stationCallback(GameId game);

    // [SECTION] Sound and timers
    void fun_SoundAction(platform::Ref* sender);
    void fun_SoundCheck(float dt);
    // Plays "Main_Title.mp3"; 0.3 s after creation.
    void fun_StartSound(float dt);
    // Ends the first visit's touch lock, 10 s after creation.
    void touch_enable_after_full_scroll(float dt);
    void lion_jump(float dt);
    void lion_texture(float dt);
    void frog_jump(float dt);
    void stop_rabbit(float dt);

    // [SECTION] What the hub is made of (tests read it)
    platform::Node* worldLayer() const { return world_; }
    TiqImage* touchArea(GameId game) const { return touchAreas_[static_cast<std::size_t>(game)]; }
    TiqButtonImage* soundPicture() const { return soundPicture_; }
    TiqButton* soundMenu() const { return soundMenu_; }
    TiqImage* lion() const { return lion_; }
    TiqImage* restingFrog() const { return frogResting_; }
    TiqImage* leapingFrog() const { return frogLeaping_; }
    TiqImage* rabbit() const { return rabbit_; }
    int frogStep() const { return frogStep_; }
    int lionStep() const { return lionStep_; }
    int rabbitSide() const { return rabbitSide_; }
    // The leftmost scroll position a drag may reach is just above this (-3000 reference units).
    float dragLimit() const { return -3000 * u_; }
    // The station whose touch area holds the point (world-layer space) first in the test order.
    std::optional<GameId> stationAt(platform::Vec2 worldPoint) const;

    static constexpr float kTapTravel = 10;
    static constexpr float kStationDelay = 0.2f;
    static constexpr float kOpeningScrollSeconds = 10;

private:
    void buildSoundButton();
    void startOpeningScroll();
    void openGame(GameId game);

    float W_ = 0, H_ = 0, u_ = 0, v_ = 0, s_ = 0;
    platform::Node* world_ = nullptr;
    platform::Vec2 touchDown_;
    platform::Vec2 dragOffset_;
    bool tracking_ = false;
    std::array<TiqImage*, kGameCount> touchAreas_{};  // in the station test order
    TiqButtonImage* soundPicture_ = nullptr;
    TiqButton* soundMenu_ = nullptr;

    TiqImage* lion_ = nullptr;
    TiqImage* lionShadow_ = nullptr;
    TiqImage* frogResting_ = nullptr;
    TiqImage* frogLeaping_ = nullptr;
    TiqImage* rabbit_ = nullptr;
    float worldWidth_ = 0;
    bool showsOpeningScroll_ = false;
    int frogStep_ = 0;
    int lionStep_ = 0;
    int lionJumpStarted_ = 0;
    int lionTextureStarted_ = 0;
    int rabbitSide_ = 0;
};
