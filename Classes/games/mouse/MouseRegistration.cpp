// The mouse game's row in the game registry: its scene factory and its level's reset.

#include "games/mouse/MouseGame.h"
#include "games/mouse/MouseLevel.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kMouse{GameId::MouseGame, &MouseGame::scene, [] { MOUSE_LEVEL_NO = 1; }};

}  // namespace
