// Frog fun's row in the game registry: its scene factory (no levels).

#include "games/frog_fun/FrogFun.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kFrogFun{GameId::FrogFun, &FrogFun::scene};

}  // namespace
