#pragma once

// The scrolling strip and the two menus made for it.
#include "SlideDirection1.h"
#include "TiqScroll.h"
#include "TiqScrollingMenu.h"
#include "TiqScrollingMenu_MyRequire.h"
