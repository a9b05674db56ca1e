// The duck shooting game's row in the game registry: its scene factory and its level's reset.

#include "games/duck_shooting/DuckLevel.h"
#include "games/duck_shooting/DuckShooting.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kDuckShooting{GameId::DuckShooting, &DuckShooting::scene,
                                               [] { DUCK_LEVEL_NO = 1; }};

}  // namespace
