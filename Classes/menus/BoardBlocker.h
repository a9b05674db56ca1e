#pragma once

#include "toolkit/TiqButton.h"

// The full-window dimming picture behind a level board, as an inert button: it takes every touch on
// the board's area so that nothing reaches the game below. It asks for touches just after the other
// menus, so the board's own buttons (which register later, being in front) still get their taps.
class BoardBlocker : public TiqButton {
public:
    // A menu at the window's centre holding the picture scaled to the reference layout.
    static BoardBlocker* create(const char* file);
    void registerWithTouchDispatcher() override;

protected:
    BoardBlocker() = default;
};
