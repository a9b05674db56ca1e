#pragma once

#include <string>
#include <vector>

#include "platform/scene/Layer.h"

namespace platform {
class Scene;
class Sprite;
class Touch;
}  // namespace platform
class TiqButton;
class TiqButtonImage;
class TiqImage;

// The title screen: a landscape with drifting clouds, a turning sun and the animated title, with a
// play button (to the game hub), a sound on/off button, a share icon that hands a picture of the
// screen to the host, and a close button. Starts the background music.
class mainscreen : public platform::Layer {
public:
    // Made by create() (a counted object lives on the heap); public for the platform's factory.
    mainscreen() = default;
    // A new scene holding one new title layer.
    static platform::Scene* scene();
    static mainscreen* create();
    bool init() override;
    // Every picture the title screen loads (the sound button's two included), for decoding ahead.
    static std::vector<std::string> pictureFiles();

    // Plays "Main_Title.ogg"; 0.3 s after creation.
    void fun_StartSound(float dt);
    // The play button: a hop of the button, then a fresh game hub at once.
    void fun_playAction(platform::Ref* sender);
    // The sound button: switches sound off or on through the two volumes.
    void fun_SoundAction(platform::Ref* sender);
    // The close button: ends the director.
    void fun_CloseAction(platform::Ref* sender);

    void registerWithTouchDispatcher() override;
    // A touch on the share icon saves "Image_Save.png" and opens the share sheet. Always claims.
    bool touchBegan(platform::Touch* touch) override;
    // Asks the host for its activity instance; the title screen stays.
    void keyBackClicked() override;

    // For the tests: what the screen is made of.
    TiqImage* shareIcon() const { return shareIcon_; }
    TiqButtonImage* soundPicture() const { return soundPicture_; }
    TiqButton* soundMenu() const { return soundMenu_; }
    TiqButtonImage* playPicture() const { return playPicture_; }
    TiqButton* playMenu() const { return playMenu_; }
    TiqImage* titleSprite() const { return title_; }
    platform::Node* worldLayer() const { return world_; }
    std::size_t titleFrameCount() const { return titleFrames_; }

    static constexpr float kShareGuardSeconds = 0.5f;
    static constexpr const char* kSnapshotFile = "Image_Save.png";

private:
    void buildCloseButton();
    void buildWorld();
    void buildTitle();
    void buildButtons();
    // The title sprite's frames from "Title_pack.plist", shown 0.3 s each, for ever.
    void startTitleAnimation();
    void share();
    bool saveSnapshot();
    // The hop and shrink-and-grow of a tapped button.
    void bounceButton(TiqButton* menu, TiqButtonImage* picture, float x, float y);

    float u_ = 0, v_ = 0, s_ = 0;
    platform::Node* world_ = nullptr;
    TiqImage* title_ = nullptr;
    TiqImage* shareIcon_ = nullptr;
    TiqButtonImage* soundPicture_ = nullptr;
    TiqButton* soundMenu_ = nullptr;
    TiqButtonImage* playPicture_ = nullptr;
    TiqButton* playMenu_ = nullptr;
    std::size_t titleFrames_ = 0;
};
