#pragma once

#include "platform/scene/Layer.h"

class TiqButton;
class TiqButtonImage;

// The settings overlay every mini-game puts on top of its layer (z-order 500, tag 9999): a gear that
// folds a home button and a sound button out and in. The buttons stand at x = 10000 reference units,
// outside the window, so during play the overlay shows nothing and takes no taps; tapped, the gear
// hops to x = 100 and unfolds the other two there.
class SettingButtons : public platform::Layer {
public:
    // Made by create() (a counted object lives on the heap); public for the platform's factory.
    SettingButtons() = default;
    static constexpr int kTag = 9999;
    static constexpr int kZOrder = 500;

    static SettingButtons* create();
    bool init() override;

    void fun_setSettings();
    // Shows the sound button's "on" or "off" picture as status_sound says.
    void fun_SoundCheck(float dt);
    // The gear: unfolds the home and sound buttons (taking touches 1 s later) or folds them away.
    void fun_SettingAction(platform::Ref* sender);
    // Home: a hop, then a fresh game hub 0.6 s later.
    void fun_HomeAction(platform::Ref* sender);
    // Sound: switches sound off or on through the two volumes.
    void fun_SoundAction(platform::Ref* sender);
    void fun_settingTouchOn(float dt);
    void fun_settingTouchOff(float dt);
    void fun_Navigate(float dt);

    TiqButton* gearMenu() const { return gearMenu_; }
    TiqButton* homeMenu() const { return homeMenu_; }
    TiqButton* soundMenu() const { return soundMenu_; }
    TiqButtonImage* gearPicture() const { return gear_; }
    TiqButtonImage* homePicture() const { return home_; }
    TiqButtonImage* soundPicture() const { return sound_; }
    bool isUnfolded() const { return unfolded_ == 1; }
    bool isHomePressed() const { return homePressed_ == 1; }

private:
    TiqButtonImage* addButton(const char* file, void (SettingButtons::*callback)(platform::Ref*), float y,
                              int z, float itemScale, TiqButton*& menu);
    // After `delay`, `times` jumps of the menu to (100, y), each `seconds` long, 50 v high with 3 hops.
    void jump(TiqButton* menu, float delay, float seconds, float y, int times);
    void scale(TiqButtonImage* picture, float delay, float seconds, float scaleX, float scaleY);
    void shrinkAndGrow(TiqButtonImage* picture, float seconds);
    void unfold();
    void fold();

    float u_ = 0, v_ = 0, s_ = 0;
    TiqButtonImage* gear_ = nullptr;
    TiqButtonImage* home_ = nullptr;
    TiqButtonImage* sound_ = nullptr;
    TiqButton* gearMenu_ = nullptr;
    TiqButton* homeMenu_ = nullptr;
    TiqButton* soundMenu_ = nullptr;
    int unfolded_ = 0;
    int homePressed_ = 0;
};
