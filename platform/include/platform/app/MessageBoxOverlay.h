#pragma once

#include <deque>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/BackKeyDelegate.h"
#include "platform/input/TouchDelegate.h"
#include "platform/scene/Node.h"

namespace platform {

class Label;
class LayerColor;

// The message box of a window run, drawn by the platform over whatever scene runs: a dimmed frame,
// a panel with the title, the text and an OK button. It never stops the frame loop (a system dialog
// would hold the game and the script until someone clicks); while it shows it takes every touch and
// the Back and Menu keys, as a phone's dialog does, and OK or Back closes it. Boxes shown while one
// is up wait their turn.
class MessageBoxOverlay : public TouchDelegate, public BackKeyDelegate {
public:
    MessageBoxOverlay();
    ~MessageBoxOverlay() override;
    MessageBoxOverlay(const MessageBoxOverlay&) = delete;
    MessageBoxOverlay& operator=(const MessageBoxOverlay&) = delete;

    // Installs the box as the message box's presenter and the director's overlay (and removes it).
    void install();
    void uninstall();

    void show(const std::string& title, const std::string& text);
    bool isShowing() const { return !queue_.empty(); }
    const std::string& title() const;
    const std::string& text() const;
    // Where OK is, in world points (for tests and the window's pointer).
    Rect okBox() const;

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void keyBackClicked() override;

private:
    struct Message {
        std::string title;
        std::string text;
    };
    void build();
    void layOut();
    void present();
    void dismiss();
    void stopListening();

    RefPtr<Node> root_;
    LayerColor* dimmer_ = nullptr;
    LayerColor* panel_ = nullptr;
    LayerColor* button_ = nullptr;
    Label* title_ = nullptr;
    Label* text_ = nullptr;
    Label* ok_ = nullptr;
    std::deque<Message> queue_;
    bool installed_ = false;
    bool listening_ = false;
    bool pressedOnOk_ = false;
};

}  // namespace platform
