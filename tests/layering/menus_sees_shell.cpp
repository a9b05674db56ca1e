// Must not build: shell/AppDelegate.h lies above this library.
#include "shell/AppDelegate.h"
