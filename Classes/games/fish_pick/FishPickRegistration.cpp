// The fish pick's row in the game registry: its scene factory and its level's reset.

#include "games/fish_pick/FishPick.h"
#include "games/fish_pick/FishPickLevel.h"
#include "menus/GameRegistry.h"

namespace {

const GameRegistry::Registration kFishPick{GameId::FishPick, &FishPick::scene, [] { Fish_Level = 1; }};

}  // namespace
