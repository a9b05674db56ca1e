/*
 * Runs the game hub: a wide landscape that the child drags sideways, with a station to tap for
 * each game. init() lets HubWorld build the landscape, keeps the handles of its animals and touch
 * areas, and starts the timers that animate them. A touch goes from touchesBegan() through
 * touchesMoved() to touchesEnded(), which tells a tap from a drag and schedules the station's
 * callback; that callback asks GameRegistry for the scene. Positions are written in units of a
 * 1024 by 768 window and scaled by u_ and v_. The globals game_load and status_sound outlive the
 * hub.
 */
#include "menus/HelloWorld.h"

#include <algorithm>
#include <cmath>

#include "menus/GameRegistry.h"
#include "menus/HubWorld.h"
#include "menus/mainscreen.h"
#include "platform/actions/FlipX.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Create.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "shell/Globals.h"
#include "shell/demoClass.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

constexpr float kSoundX = 960, kSoundY = 613;
// One round of the lion's moves takes 1 + 2 + 1 + 1 + 2 + 1 = 8 s. The extra 0.1 s lets it finish
// before lion_jump() stops it and starts again; a longer round needs a longer interval.
constexpr float kLionJumpInterval = 8.1f;
constexpr float kLionTextureInterval = 0.5f;
constexpr float kFrogInterval = 0.2f;
// The same 6 s as one run of the rabbit, so the next run starts as the last one ends.
constexpr float kRabbitInterval = 6;

const char* soundPictureFile() { return status_sound == 1 ? "sound_on.png" : "sound_off.png"; }

// The lion's picture for each of its 16 steps.
const char* lionPicture(int step) {
    // Steps 1 to 8 show the pictures 1, 2, 3, 3, 3, 3, 4, 1, and steps 9 to 16 repeat them.
    switch (step) {
        case 2:
        case 10:
            return "Home_lion_2.png";
        case 7:
        case 15:
            return "Home_lion_4.png";
        case 1:
        case 8:
        case 9:
        case 16:
            return "Home_lion_1.png";
        default:
            return "Home_lion_3.png";
    }
}

}  // namespace

platform::Scene* HelloWorld::scene() {
    platform::Scene* scene = platform::Scene::create();
    if (HelloWorld* layer = create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() { return platform::createAutoreleased<HelloWorld>(); }

std::vector<std::string> HelloWorld::pictureFiles() {
    // The lion's 16 steps use four pictures between them, so a name already in the list is
    // skipped.
    std::vector<std::string> files = HubWorld::pictureFiles();
    for (int step = 1; step <= 16; ++step)
        if (std::find(files.begin(), files.end(), lionPicture(step)) == files.end()) files.emplace_back(lionPicture(step));
    for (const char* file : {"sound_on.png", "sound_off.png", "fx_star.png"}) files.emplace_back(file);
    return files;
}

bool HelloWorld::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    // The two "started" fields must be 0 before lion_jump(0) below, since they tell the first call
    // to set up its timer.
    frogStep_ = lionStep_ = lionJumpStarted_ = lionTextureStarted_ = rabbitSide_ = 0;
    demoClass::TiqPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    demoClass::TiqPromotion_ShowMoreButton();
    GameRegistry::resetLevels();
    // Those the title has not had decoded yet are decoded side by side while the first are put up.
    platform::TextureCache::shared().decodeAhead(pictureFiles());

    platform::Size window = platform::Director::shared().winSize();
    W_ = window.width;
    H_ = window.height;
    // u_ and v_ scale x and y; s_, their mean, is for things that must keep their proportions. At
    // 2048 by 1536 all three are 2.
    u_ = W_ / 1024.0f;
    v_ = H_ / 768.0f;
    s_ = (u_ + v_) / 2;
    setTouchEnabled(true);

    platform::Layer* world = platform::Layer::create();
    world->setAnchorPoint(platform::Vec2(0, 0));
    worldWidth_ = Landscape::groundWidth();
    world->setContentSize(platform::Size(worldWidth_, H_));
    world_ = world;
    // The builder is a local that ends with init(), so the handles needed later are copied out
    // once build() has run.
    HubWorld stations(world);
    stations.build();
    lion_ = stations.lion();
    lionShadow_ = stations.lionShadow();
    frogResting_ = stations.restingFrog();
    frogLeaping_ = stations.leapingFrog();
    rabbit_ = stations.rabbit();
    touchAreas_ = stations.touchAreas();

    // The first run ends at x = 380, which matches rabbitSide_ 0; stop_rabbit() takes over from
    // there.
    if (rabbit_) rabbit_->applyAction(TiqJumpTo::applyJump(6, 380 * u_, 280 * v_, 20 * v_, 15));
    TiqTimer::TiqSchedule(this, &HelloWorld::stop_rabbit, kRabbitInterval);
    TiqTimer::TiqSchedule(this, &HelloWorld::frog_jump, kFrogInterval);
    // Called directly so that the lion moves at once; this first call also schedules the later
    // ones.
    lion_jump(0);

    addChild(world, 1);
    if (platform::ParticleSystem* particles =
            platform::ParticleSystem::create("all_puzzles_fullscreen.plist")) {
        particles->setPosition(W_ / 2, H_);
        particles->setScaleX(u_);
        particles->setScaleY(v_);
        addChild(particles, 2);
    }
    buildSoundButton();
    // The button is built with the "on" picture whatever status_sound says; this check gives it
    // the right one.
    TiqTimer::TiqScheduleOnce(this, &HelloWorld::fun_SoundCheck, 0);
    startOpeningScroll();
    TiqTimer::TiqScheduleOnce(this, &HelloWorld::fun_StartSound, 0.3f);
    return true;
}

void HelloWorld::buildSoundButton() {
    soundPicture_ =
        TiqButtonImage::imageAdd("sound_on.png", "sound_on.png", this, &HelloWorld::fun_SoundAction);
    if (!soundPicture_) return;
    soundPicture_->applyScale(s_);
    soundMenu_ = TiqButton::btnAdd(soundPicture_, this, kSoundX * u_, kSoundY * v_);
    // Lifts the button above the landscape at 1 and the particles at 2.
    if (soundMenu_) reorderChild(soundMenu_, 50);
}

void HelloWorld::startOpeningScroll() {
    if (game_load == 0) {
        // First visit: the landscape's right end on screen, scrolled in to its left end, taps
        // waiting until it is there.
        world_->setPosition(W_ - worldWidth_ * u_, 0);
        world_->runAction(TiqMoveTo::applyMove(kOpeningScrollSeconds, 0, 0));
        // The visit counts once this hub is on screen (onEnter): a hub built but replaced in the same
        // frame by another (two quick play taps) must not use up the opening scroll.
        showsOpeningScroll_ = true;
        setTouchEnabled(false);
        TiqTimer::TiqScheduleOnce(this, &HelloWorld::touch_enable_after_full_scroll, kOpeningScrollSeconds);
    } else {
        world_->setPosition(0, 0);
    }
}

void HelloWorld::onEnter() {
    Layer::onEnter();
    if (showsOpeningScroll_) game_load = 1;
}

// [SECTION] Touches

void HelloWorld::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    platform::Vec2 point = convertTouchToNodeSpace(touches.front());
    touchDown_ = point;
    // Keeps the distance between landscape and finger, so the landscape does not jump to the
    // finger. With the landscape at -500 and a touch at 300 the offset is -800; moving to 250
    // gives -1050.
    dragOffset_ = world_->position() - point;
    // Moves and ends without a begin seen here, such as those of a finger put down while touches
    // were off, are ignored.
    tracking_ = true;
}

void HelloWorld::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (touches.empty() || !tracking_) return;
    platform::Vec2 point = convertTouchToNodeSpace(touches.front());
    float candidate = point.x + dragOffset_.x;
    // Past either end the landscape stays where it was (it is not pushed onto the bound).
    if (candidate <= 0 && candidate > dragLimit()) world_->setPositionX(candidate);
}

void HelloWorld::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (touches.empty() || !tracking_) return;
    tracking_ = false;
    platform::Touch* touch = touches.front();
    platform::Vec2 point = convertTouchToNodeSpace(touch);
    // Only sideways travel counts, as the landscape moves only sideways; a finger that slides
    // straight up still makes a tap.
    if (std::fabs(point.x - touchDown_.x) >= kTapTravel) return;  // a drag, not a tap
    // The touch areas scroll with the landscape, so the point is converted to the landscape's own
    // space before the test.
    std::optional<GameId> station = stationAt(world_->convertToNodeSpace(touch->location()));
    if (!station) return;
    TiqSound::playEffect("Main_play button.mp3");
    TiqTimer::TiqScheduleOnce(this, stationCallback(*station), kStationDelay);
    demoClass::TiqPromotion_HideMoreButton();
}

HelloWorld::StationCallback HelloWorld::stationCallback(GameId game) {
    // Indexed by the value of GameId, so the entries must keep the order of that enum. The names
    // do not always match the game: cat opens FishPick, snail EggShooting and snake TeddyAttack.
    static constexpr StationCallback kCallbacks[kGameCount] = {
        &HelloWorld::fun_Animal_RaceAction, &HelloWorld::fun_basketball_Action,
        &HelloWorld::fun_cat_Action,        &HelloWorld::fun_duck_Action,
        &HelloWorld::fun_frog_Action,       &HelloWorld::fun_lion_Action,
        &HelloWorld::fun_mouse_Action,      &HelloWorld::fun_penguin_Action,
        &HelloWorld::fun_rabbit_Action,     &HelloWorld::fun_snail_Action,
        &HelloWorld::fun_snake_Action,
    };
    return kCallbacks[static_cast<std::size_t>(game)];
}

std::optional<GameId> HelloWorld::stationAt(platform::Vec2 worldPoint) const {
    // An area's index is the number of its game, so touchAreas_ must follow GameId too. Null
    // entries are passed over, and where areas overlap the lowest index wins.
    for (std::size_t i = 0; i < touchAreas_.size(); ++i)
        if (touchAreas_[i] && touchAreas_[i]->boundingBox().containsPoint(worldPoint))
            return static_cast<GameId>(i);
    return std::nullopt;
}

void HelloWorld::keyBackClicked() {
    TiqSound::stopAllEffects();
    TiqNavigation::presentView(mainscreen::scene());
}

// [SECTION] Stations

void HelloWorld::openGame(GameId game) {
    // A game that is not built yet has no scene: the tap played its sound and the hub stays.
    if (platform::Scene* scene = GameRegistry::createScene(game)) TiqNavigation::presentView(scene);
}

// The timer passes its callback nothing but a float, so the game cannot be handed over as an
// argument and each station has a method of its own.
void HelloWorld::fun_Animal_RaceAction(float) { openGame(GameId::AnimalRace); }
void HelloWorld::fun_basketball_Action(float) { openGame(GameId::Basketball); }
void HelloWorld::fun_cat_Action(float) { openGame(GameId::FishPick); }
void HelloWorld::fun_duck_Action(float) { openGame(GameId::DuckShooting); }
void HelloWorld::fun_frog_Action(float) { openGame(GameId::FrogFun); }
void HelloWorld::fun_lion_Action(float) { openGame(GameId::LionRingJump); }
void HelloWorld::fun_mouse_Action(float) { openGame(GameId::MouseGame); }
void HelloWorld::fun_penguin_Action(float) { openGame(GameId::PenguinFootball); }
void HelloWorld::fun_rabbit_Action(float) { openGame(GameId::RabbitGame); }
void HelloWorld::fun_snail_Action(float) { openGame(GameId::EggShooting); }
void HelloWorld::fun_snake_Action(float) { openGame(GameId::TeddyAttack); }

// [SECTION] Sound and timers

void HelloWorld::fun_SoundAction(platform::Ref*) {
    if (soundMenu_) {
        // Quick taps may interrupt a jump halfway. The new jumps end at the button's fixed place,
        // so it still comes back to where it belongs.
        soundMenu_->stopAllActions();
        const float x = kSoundX * u_, y = kSoundY * v_;
        soundMenu_->applyAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(0), TiqJumpTo::applyJump(0.3f, x, y, 20 * v_, 3),
            TiqJumpTo::applyJump(0.3f, x, y, 20 * v_, 3), nullptr));
    }
    if (soundPicture_) {
        // An interrupted shrink is made good the same way, as the new sequence ends at full size.
        soundPicture_->stopAllActions();
        soundPicture_->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0),
                                                              TiqScaleTo::applyScale(0.3f, 0),
                                                              TiqScaleTo::applyScale(0.3f, u_, v_), nullptr));
    }
    if (status_sound == 1) {
        status_sound = 0;
        TiqSound::applyEffectsVolume(0);
        TiqSound::applyMusicVolume(0);
    } else if (status_sound == 0) {
        status_sound = 1;
        // The volume is raised before the effect is played, so the tap that turns sound on is
        // heard. Music comes back at 0.2, below the effects.
        TiqSound::applyEffectsVolume(1.0f);
        TiqSound::applyMusicVolume(0.2f);
        TiqSound::playEffect("Main_other button.mp3");
    }
    fun_SoundCheck(0);
}

void HelloWorld::fun_SoundCheck(float) {
    if (!soundPicture_) return;
    // Both pictures are changed, so pressing the button does not show the other state.
    soundPicture_->changeNormalImage(soundPictureFile());
    soundPicture_->changeSelectedImage(soundPictureFile());
}

void HelloWorld::fun_StartSound(float) { TiqSound::playEffect("Main_Title.mp3"); }

void HelloWorld::touch_enable_after_full_scroll(float) { setTouchEnabled(true); }

void HelloWorld::lion_jump(float) {
    auto to = [this](float seconds, float x, float y) {
        return TiqMoveTo::applyMove(seconds, x * u_, y * v_);
    };
    auto hop = [this](float x) { return TiqJumpTo::applyJump(2, x * u_, 20 * v_, 200 * v_, 1); };
    if (lion_) {
        lion_->stopAllActions();
        lion_->applyAction(TiqSequence::applyWithList(
            {to(1, 2250, 20), hop(2700), to(1, 2750, 20), platform::FlipX::create(true), to(1, 2690, 20),
             hop(2250), to(1, 2200, 20), platform::FlipX::create(false)}));
    }
    // The shadow follows the same x positions with the same timing but stays at y = 10: where the
    // lion hops for 2 s, the shadow slides for 2 s. Change both lists together or they part.
    if (lionShadow_) {
        lionShadow_->stopAllActions();
        lionShadow_->applyAction(TiqSequence::applyWithList(
            {to(1, 2250, 10), to(2, 2700, 10), to(1, 2750, 10), platform::FlipX::create(true),
             to(1, 2690, 10), to(2, 2250, 10), to(1, 2200, 10), platform::FlipX::create(false)}));
    }
    // The first call alone sets up the timer and the picture changes; calls from the timer would
    // otherwise add it again.
    if (!lionJumpStarted_) {
        lionJumpStarted_ = 1;
        TiqTimer::TiqSchedule(this, &HelloWorld::lion_jump, kLionJumpInterval);
        lion_texture(0);
    }
}

void HelloWorld::lion_texture(float) {
    // Runs 1 to 16 and round again: 0 gives 1, and 16 gives 16 % 16 + 1 = 1.
    lionStep_ = lionStep_ % 16 + 1;
    if (lion_) lion_->imageChange(lionPicture(lionStep_));
    if (!lionTextureStarted_) {
        lionTextureStarted_ = 1;
        TiqTimer::TiqSchedule(this, &HelloWorld::lion_texture, kLionTextureInterval);
    }
}

void HelloWorld::frog_jump(float) {
    frogStep_ = frogStep_ % 11 + 1;
    if (!frogResting_ || !frogLeaping_) return;
    struct Place {
        bool leaping;
        float x, y;
    };
    // One entry per step, read at frogStep_ - 1. The frog goes out in steps 1 to 5 and home in 7
    // to 10; the empty entries 6 and 11 are the turns, which return before the table is read.
    static constexpr Place kPlaces[] = {
        {false, 3290, 60},
        {true, 3350, 120},
        {false, 3520, 60},
        {true, 3605, 120},
        {false, 3770, 60},
        {},
        {true, 3605, 120},
        {false, 3520, 60},
        {true, 3350, 120},
        {false, 3290, 60},
        {},
    };
    if (frogStep_ == 6 || frogStep_ == 11) {
        // Facing back after the last hop out, facing forward again after the last hop home.
        bool back = frogStep_ == 6;
        frogResting_->applyFlipX(back);
        frogLeaping_->applyFlipX(back);
        return;
    }
    const Place& place = kPlaces[frogStep_ - 1];
    TiqImage* shown = place.leaping ? frogLeaping_ : frogResting_;
    TiqImage* hidden = place.leaping ? frogResting_ : frogLeaping_;
    // Resting and leaping are two sprites, so one is hidden as the other is shown and placed; the
    // hidden one keeps its old position.
    hidden->applyHidden(true);
    shown->applyHidden(false);
    shown->applyPosition(place.x * u_, place.y * v_);
}

void HelloWorld::stop_rabbit(float) {
    if (!rabbit_) return;
    rabbit_->stopAllActions();
    // The side flips before the target is chosen, so the first call sends the rabbit to 480, the
    // second back to 380, and so on.
    rabbitSide_ = rabbitSide_ == 0 ? 1 : 0;
    float x = rabbitSide_ == 1 ? 480 : 380;
    rabbit_->applyAction(TiqJumpTo::applyJump(6, x * u_, 280 * v_, 20 * v_, 15));
}
