// Must not build: shell/SplashActivity.h lies above this library.
#include "shell/SplashActivity.h"
