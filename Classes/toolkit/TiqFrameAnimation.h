#pragma once

#include "platform/actions/ActionInterval.h"

class TiqArray;

// Frame animation from picture files.
class TiqFrameAnimation {
public:
    // Shows the pictures named by the TiqString objects of `fileNames` one after another, each for
    // `delayPerFrame` seconds, in array order, once (duration = count x delay); the sprite ends on the
    // last picture. Each frame is loaded from its own file; a picture that cannot be loaded keeps its
    // turn (the previous one stays up). Objects that are not TiqString are logged and left out. Null
    // when no name is left (or no array).
    static platform::ActionInterval* applyFrame(float delayPerFrame, TiqArray* fileNames);
};
