// Must not build: menus/HudLabel.h lies above this library.
#include "menus/HudLabel.h"
