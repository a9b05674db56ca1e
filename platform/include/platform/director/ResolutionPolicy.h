#pragma once

namespace platform {

// How the design area is fitted to the device frame.
enum class ResolutionPolicy {
    ExactFit = 0,  // stretched to fill the frame, each axis on its own
    NoBorder = 1,  // one scale, the larger of the two ratios, centred; the overflow is cut off
    ShowAll = 2,   // one scale, the smaller of the two ratios, centred; bars where it falls short
};

} // namespace platform
