#pragma once

// The best score of a game, kept as an integer in the settings store under the game's key. A game
// offers its score the moment play ends (time-up), before any board or label shows it, so that
// leaving at once (Back, a shortcut) cannot lose a new best.
class BestScore {
public:
    static constexpr const char* kBasketball = "Best_basket";
    static constexpr const char* kDuckShooting = "highscore_duck";
    static constexpr const char* kEggShooting = "highscore_egg";
    static constexpr const char* kPenguinFootball = "Best_Score_football";
    static constexpr const char* kFrogFun = "Best_Score";
    static constexpr const char* kTeddyAttack = "highscore";

    // The stored best; 0 when the key is missing, holds a bool or a float, or holds a negative number
    // (a damaged or foreign value must not block every later score).
    static int read(const char* key);
    // Stores the score and flushes the store when it is strictly greater than the stored best. True
    // when it was stored.
    static bool offer(const char* key, int score);
    // The best after offering the score: the larger of the two.
    static int offerAndRead(const char* key, int score);
};
