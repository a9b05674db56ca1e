#pragma once

#include <vector>

#include "platform/input/BackKeyDelegate.h"
#include "platform/input/TouchDelegate.h"
#include "platform/scene/Node.h"

namespace platform {

// How a layer registers its touches by default.
enum class TouchMode {
    AllAtOnce,  // a standard handler: the touchesBegan/Moved/Ended/Cancelled hooks
    OneByOne,   // a targeted handler (touchBegan/Moved/Ended/Cancelled), swallowing what it claims or not
};

// A window-sized node that can receive touches and the Back key. Positioned by its bottom-left corner.
// Touches and keys are registered while the layer is running with them enabled.
class Layer : public Node, public TouchDelegate, public BackKeyDelegate {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;

    const char* kindName() const override { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    // In the one-by-one mode: whether a touch the layer claims is hidden from every later handler
    // (the default).
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Registers this layer with the touch dispatcher; by default as a standard handler (or, in the
    // one-by-one mode, a targeted handler that swallows as the flag says) with the touch priority.
    // Override to register differently.
    virtual void registerWithTouchDispatcher();

    // The Back key reaches keyBackClicked() while the layer runs with the keypad enabled, until a
    // transition away from its scene starts (both scenes run then; the key is for the arriving one).
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Layer() = default;

private:
    void registerTouchesAgain();
    void unregisterTouches();
    void registerKeypad();
    void unregisterKeypad();

    bool touchEnabled_ = false;
    bool touchRegistered_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool keypadRegistered_ = false;
};

} // namespace platform
