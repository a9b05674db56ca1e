/*
 * Holds the current level and derives the catch size from it: level 3 gives 33.
 */
#include "games/fish_pick/FishPickLevel.h"

int Fish_Level = 1;

int FishPickLevel::factor(int level) { return level >= 1 && level <= 5 ? level : 7; }

int FishPickLevel::bandStep(int level) { return 100 / factor(level); }
