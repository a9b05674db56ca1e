#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform {

// A rectangle as sheets write it, "{{x,y},{w,h}}", for warnings. Numbers are printed as the floats
// they are (no needless zeros), never converted to an integer type: a sheet may hold any value.
std::string rectText(const Rect& rect);

} // namespace platform
