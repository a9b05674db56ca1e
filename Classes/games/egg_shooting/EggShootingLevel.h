#pragma once

// The egg game's score at the end of the last match (0 while a match runs); the end-of-match code
// of the app reads it.
extern int Egg_Shooting_Lvl_Count;

// How hard the eggs of the egg shooting game are: the level follows the score, and each level has
// its own mix of eggs with one to four shells.
class EggShootingLevel {
public:
    static constexpr int kLevelCount = 17;
    static constexpr int kMaxShells = 4;

    // The level index (0 to 16) of a score: 0 up to 15 destroyed eggs, then one more every 15.
    static int forScore(int score);
    // The shells of a new egg on the level for a draw n of 1 to 100.
    static int shellsFor(int level, int n);
};
