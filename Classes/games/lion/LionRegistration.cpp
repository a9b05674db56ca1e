// The lion game's row in the game registry: its scene factory and its level's reset.

#include "games/lion/HelloWorld_lion.h"
#include "games/lion/LionLevel.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kLion{GameId::LionRingJump, &HelloWorld_lion::scene, [] { LION_LEVEL_NO = 1; }};

}  // namespace
