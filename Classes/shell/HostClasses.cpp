#include "shell/HostClasses.h"

const char* HostClasses::activity() { return TAMBOREE_ACTIVITY_CLASS; }
