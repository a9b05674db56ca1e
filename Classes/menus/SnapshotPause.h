#pragma once

#include "platform/scene/Node.h"

class TiqButton;
class TiqButtonImage;

// The pause button of the egg and teddy games, which freeze the whole director: pausing hides the
// button, draws the scene into a window-sized picture saved as "Image_Save.png", shows the button
// again, pauses the director, shows "PopUp_play.png" and hides the settings overlay; resuming undoes
// it. While a game holds the pause nothing may leave its scene with the director paused: the frame's
// shortcuts ask isHeld() and the Back key calls lift() first; and coming back to the foreground does
// not resume a director that a game paused.
class SnapshotPause : public platform::Node {
public:
    static constexpr const char* kSnapshotFile = "Image_Save.png";
    static constexpr const char* kPausePicture = "PopUp_Pause.png";
    static constexpr const char* kPlayPicture = "PopUp_play.png";

    // The button "PopUp_Pause.png" at (x, y) reference units, at `scale`, in the game layer at z.
    static SnapshotPause* addTo(platform::Node* gameLayer, float x, float y, float scale, int z);

    // The button's tap: pause or resume.
    void toggle();
    bool isPaused() const { return paused_; }
    // Play over: the button takes no more taps.
    void disable();

    // Whether a game's pause holds the director.
    static bool isHeld() { return holder_ != nullptr; }
    // Resumes the holding game (its pause is over); nothing when none holds it.
    static void lift();

    TiqButton* menu() const { return menu_; }
    TiqButtonImage* button() const { return button_; }

    ~SnapshotPause() override;
    void onExit() override;
    const char* kindName() const override { return "SnapshotPause"; }

private:
    void onTap(platform::Ref*);
    void pause();
    void resume();
    bool saveSnapshot();
    void showOverlay(bool visible);

    static SnapshotPause* holder_;

    TiqButton* menu_ = nullptr;  // children of this node
    TiqButtonImage* button_ = nullptr;
    bool paused_ = false;
};
