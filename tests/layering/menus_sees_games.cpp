// Must not build: games/rabbit/RabbitGame.h lies above this library.
#include "games/rabbit/RabbitGame.h"
