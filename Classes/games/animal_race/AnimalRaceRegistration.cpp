// The animal race's row in the game registry: its scene factory and its level's reset. The chosen
// animal is kept: only the choice screen changes it.

#include "games/animal_race/AnimalRace1.h"
#include "games/animal_race/AnimalRaceLevel.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kAnimalRace{GameId::AnimalRace, &AnimalRace1::scene, [] { Level = 1; }};

}  // namespace
