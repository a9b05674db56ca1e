/*
 * Defines the race's shared globals once, with every speed at zero.
 */
#include "games/animal_race/AnimalRaceLevel.h"

int Level = 1;
int User_Character = 0;
float Speed1[5] = {0, 0, 0, 0, 0};
