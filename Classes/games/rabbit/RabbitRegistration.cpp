// The rabbit game's row in the game registry: its scene factory and its level's reset.

#include "games/rabbit/RabbitGame.h"
#include "games/rabbit/RabbitLevel.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kRabbit{GameId::RabbitGame, &RabbitGame::scene, [] { RABBIT_LEVEL_NO = 1; }};

}  // namespace
