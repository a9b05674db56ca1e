/*
 * Builds a gear, a home and a sound button and animates them in and out. Each button is a pair:
 * the menu carries position and touch, the picture inside it carries scale, so a hop and a resize
 * run side by side on two nodes. A gear tap flips unfolded_ and starts the matching animation,
 * while one-shot timers switch the touches and leave for the hub. The sound state is the global
 * status_sound, which the pictures are made to follow.
 */
#include "menus/SettingButtons.h"

#include "menus/HelloWorld.h"
#include "platform/base/Create.h"
#include "platform/director/Director.h"
#include "shell/Globals.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

namespace {

// Where the buttons stand (outside the window) and where their hops land.
constexpr float kParkedX = 10000;
constexpr float kHopX = 100;
constexpr float kGearY = 560, kHomeY = 460, kSoundY = 360;
constexpr const char* kClick = "setting button.ogg";

const char* soundPictureFile() {
    return status_sound == 1 ? "Tamboree_Sound_on.png" : "Tamboree_Sound_off.png";
}

}  // namespace

SettingButtons* SettingButtons::create() { return platform::createAutoreleased<SettingButtons>(); }

bool SettingButtons::init() {
    if (!Layer::init()) return false;
    platform::Size window = platform::Director::shared().winSize();
    u_ = window.width / 1024.0f;
    v_ = window.height / 768.0f;
    // The mean of the two factors, for pictures that keep their proportions: a 2048 x 768 window
    // gives u_ = 2, v_ = 1 and s_ = 1.5.
    s_ = (u_ + v_) / 2;
    unfolded_ = 0;
    homePressed_ = 0;
    fun_setSettings();
    // The sound button is created with its "on" picture whatever the setting is; this one-shot
    // call with delay 0 brings it in line with status_sound.
    TiqTimer::TiqScheduleOnce(this, &SettingButtons::fun_SoundCheck, 0);
    return true;
}

// Returns the picture and hands the menu out through the last parameter. If the picture can't be
// made, `menu` is left as it was, so the members rely on starting as null. The anchor at the
// bottom middle makes the picture shrink and grow from its lower edge.
TiqButtonImage* SettingButtons::addButton(const char* file, void (SettingButtons::*callback)(platform::Ref*),
                                          float y, int z, float itemScale, TiqButton*& menu) {
    TiqButtonImage* item = TiqButtonImage::imageAdd(file, file, this, callback);
    if (!item) return nullptr;
    item->applyScale(itemScale);
    item->applyAnchorPoint(0.5f, 0);
    menu = TiqButton::btnAdd(item, this, kParkedX * u_, y * v_);
    if (menu) reorderChild(menu, z);
    return item;
}

void SettingButtons::fun_setSettings() {
    gear_ = addButton("Tamboree_Settings.png", &SettingButtons::fun_SettingAction, kGearY, 50, s_, gearMenu_);
    // Scale 0 keeps home and sound invisible even where their menus stand; only unfold() gives
    // them a size.
    home_ = addButton("Tamboree_home.png", &SettingButtons::fun_HomeAction, kHomeY, 49, 0, homeMenu_);
    sound_ = addButton("Tamboree_Sound_on.png", &SettingButtons::fun_SoundAction, kSoundY, 48, 0, soundMenu_);
    // Folded: the home and sound buttons take no touches.
    if (homeMenu_) homeMenu_->applyTouchEnabled(false);
    if (soundMenu_) soundMenu_->applyTouchEnabled(false);
}

void SettingButtons::fun_SoundCheck(float) {
    if (!sound_) return;
    sound_->changeNormalImage(soundPictureFile());
    sound_->changeSelectedImage(soundPictureFile());
}

// All jumps of one call share the same target, so the first one travels there and a further one
// hops on the spot. Two jumps of 0.5 s without a delay take 1 s.
void SettingButtons::jump(TiqButton* menu, float delay, float seconds, float y, int times) {
    if (!menu) return;
    std::vector<platform::FiniteTimeAction*> steps = {TiqDelayTime::applyDelayTime(delay)};
    for (int i = 0; i < times; ++i)
        steps.push_back(TiqJumpTo::applyJump(seconds, kHopX * u_, y * v_, 50 * v_, 3));
    menu->applyAction(TiqSequence::applyWithList(steps));
}

void SettingButtons::scale(TiqButtonImage* picture, float delay, float seconds, float scaleX, float scaleY) {
    if (!picture) return;
    picture->applyAction(TiqSequence::applySequence(
        TiqDelayTime::applyDelayTime(delay), TiqScaleTo::applyScale(seconds, scaleX, scaleY), nullptr));
}

// Ends at u_ by v_ whatever the scale was before, and takes twice `seconds`: half to reach 0, half
// to grow back.
void SettingButtons::shrinkAndGrow(TiqButtonImage* picture, float seconds) {
    if (!picture) return;
    picture->applyAction(TiqSequence::applySequence(TiqDelayTime::applyDelayTime(0),
                                                    TiqScaleTo::applyScale(seconds, 0),
                                                    TiqScaleTo::applyScale(seconds, u_, v_), nullptr));
}

void SettingButtons::fun_SettingAction(platform::Ref*) {
    TiqSound::playEffect(kClick);
    // Pictures and menus are both stopped first. Otherwise a quick second tap would leave the old
    // hops and scalings running against the new ones on the same nodes.
    for (platform::Node* node :
         {static_cast<platform::Node*>(gear_), static_cast<platform::Node*>(home_),
          static_cast<platform::Node*>(sound_), static_cast<platform::Node*>(gearMenu_),
          static_cast<platform::Node*>(homeMenu_), static_cast<platform::Node*>(soundMenu_)})
        if (node) node->stopAllActions();
    jump(gearMenu_, 0, 0.5f, kGearY, 2);
    shrinkAndGrow(gear_, 0.5f);
    if (unfolded_ == 0)
        unfold();
    else
        fold();
}

void SettingButtons::unfold() {
    unfolded_ = 1;
    jump(homeMenu_, 0, 0.5f, kHomeY, 1);
    scale(home_, 0, 0.5f, u_, v_);
    jump(soundMenu_, 0.2f, 0.5f, kSoundY, 1);
    scale(sound_, 0.2f, 0.5f, u_, v_);
    // Touches come on once both buttons are out.
    TiqTimer::TiqUnschedule(this, &SettingButtons::fun_settingTouchOn);
    // The sound button is the last one out, at 0.2 + 0.5 = 0.7 s, so 1 s leaves a margin.
    // Unscheduling first makes the second count from the latest tap.
    TiqTimer::TiqScheduleOnce(this, &SettingButtons::fun_settingTouchOn, 1.0f);
}

// The menus hop on the spot at x = 100 and don't return to their parked place; it is the scale of
// 0 that hides the buttons.
void SettingButtons::fold() {
    unfolded_ = 0;
    jump(homeMenu_, 0, 0.3f, kHomeY, 1);
    scale(home_, 0, 0.3f, 0, 0);
    jump(soundMenu_, 0.2f, 0.3f, kSoundY, 1);
    scale(sound_, 0.2f, 0.3f, 0, 0);
    // A fold within a second of the unfold finds the touch-on call still pending. Left in place,
    // it would enable two buttons that have shrunk to nothing.
    TiqTimer::TiqUnschedule(this, &SettingButtons::fun_settingTouchOn);
    TiqTimer::TiqUnschedule(this, &SettingButtons::fun_settingTouchOff);
    TiqTimer::TiqScheduleOnce(this, &SettingButtons::fun_settingTouchOff, 0);
}

void SettingButtons::fun_HomeAction(platform::Ref*) {
    TiqSound::playEffect(kClick);
    if (home_) home_->stopAllActions();
    if (homeMenu_) homeMenu_->stopAllActions();
    // Home hops up to the gear's height. Two jumps of 0.3 s make 0.6 s, the delay after which
    // fun_Navigate replaces the scene.
    jump(homeMenu_, 0, 0.3f, kGearY, 2);
    shrinkAndGrow(home_, 0.3f);
    homePressed_ = 1;
    TiqTimer::TiqScheduleOnce(this, &SettingButtons::fun_Navigate, 0.6f);
}

void SettingButtons::fun_SoundAction(platform::Ref*) {
    if (soundMenu_) {
        // Up to the home button's height (460) and back down to its own (360), 0.3 s each way.
        soundMenu_->applyAction(TiqSequence::applySequence(
            TiqDelayTime::applyDelayTime(0), TiqJumpTo::applyJump(0.3f, kHopX * u_, kHomeY * v_, 50 * v_, 3),
            TiqJumpTo::applyJump(0.3f, kHopX * u_, kSoundY * v_, 50 * v_, 3), nullptr));
    }
    shrinkAndGrow(sound_, 0.3f);
    if (status_sound == 1) {
        status_sound = 0;
        TiqSound::applyMusicVolume(0);
        TiqSound::applyEffectsVolume(0);
    } else if (status_sound == 0) {
        status_sound = 1;
        TiqSound::applyMusicVolume(0.2f);
        TiqSound::applyEffectsVolume(1.0f);
        // The click is played only on switching on, after the effects volume has been raised, so
        // that it can be heard.
        TiqSound::playEffect(kClick);
    }
    fun_SoundCheck(0);
}

void SettingButtons::fun_settingTouchOn(float) {
    if (homeMenu_) homeMenu_->applyTouchEnabled(true);
    if (soundMenu_) soundMenu_->applyTouchEnabled(true);
}

void SettingButtons::fun_settingTouchOff(float) {
    if (homeMenu_) homeMenu_->applyTouchEnabled(false);
    if (soundMenu_) soundMenu_->applyTouchEnabled(false);
}

void SettingButtons::fun_Navigate(float) {
    if (homePressed_ == 1) TiqNavigation::presentView(HelloWorld::scene());
}
