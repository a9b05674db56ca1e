// The penguin football game's row in the game registry.

#include "games/football/football.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kFootball{GameId::PenguinFootball, &football::scene};

}  // namespace
