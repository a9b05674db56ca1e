#pragma once

// The teddy attack's score when the last match ran out of time; 0 while a match is under way.
extern int Teddy_Attack_Lvl_Count;

// What the teddy attack asks of the player at a score: how many chimneys work at once and how often
// they throw, which objects come up and for how long, and how often an object comes in a bubble.
// Points only go up, so the row of a score is also the match's level (1 to 10, one per 30 points).
struct Teddy_AttackLevel {
    enum ObjectType { kOnePoint = 1, kTwoPoints = 2, kClock = 3, kBomb = 4 };

    int level = 1;
    int workingChimneys = 2;       // chimneys throwing at once
    float throwInterval = 3;       // seconds between a chimney's pick and its throw, plus 0 to 0.5 s
    // A draw m of 1 to 50 gives a one-point object up to onePointUpTo, a two-point one up to
    // twoPointsUpTo, a clock up to clockUpTo and a bomb above.
    int onePointUpTo = 45;
    int twoPointsUpTo = 45;
    int clockUpTo = 50;
    float shortestStay = 0.75f;    // seconds up, for score objects and bombs
    float longestStay = 1.6f;
    float shortestClockStay = 0.3f;
    float longestClockStay = 0.65f;
    // A second draw m of 1 to 50 puts the object in a bubble when bubbleFrom <= m <= bubbleTo; no
    // bubble (and no draw) when bubbleTo is 0.
    int bubbleFrom = 0;
    int bubbleTo = 0;

    static constexpr int kLevels = 10;
    static constexpr int kPointsPerLevel = 30;

    // The row of the score; negative scores count as 0.
    static const Teddy_AttackLevel& forScore(int score);
    // The object type a draw m (1 to 50) gives.
    ObjectType typeFor(int m) const;
    bool hasBubbles() const { return bubbleTo > 0; }
    bool bubbleFor(int m) const { return m >= bubbleFrom && m <= bubbleTo; }
};
