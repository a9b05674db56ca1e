// The basketball's row in the game registry: its scene factory (no levels).

#include "games/basketball/Basketball1.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kBasketball{GameId::Basketball, &Basketball1::scene};

}  // namespace
