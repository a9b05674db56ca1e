// The egg shooting game's row in the game registry: its scene factory (it has no level to reset).

#include "games/egg_shooting/Egg_Shooting.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kEggShooting{GameId::EggShooting, &Egg_Shooting::scene};

}  // namespace
