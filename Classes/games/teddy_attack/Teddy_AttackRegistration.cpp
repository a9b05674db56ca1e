// The teddy attack's row in the game registry: its scene factory. Its level lives in the match only.

#include "games/teddy_attack/Teddy_Attack.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kTeddyAttack{GameId::TeddyAttack, &Teddy_Attack::scene};

}  // namespace
