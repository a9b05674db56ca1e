#pragma once

#include <string>

// One of the eighteen creatures the pond sends, by the draw k = random(18): fifteen fish kinds
// (k 0..14, three to a colour), the crab (15), the snake (16) and the starfish (17).
struct FishCreatureKind {
    enum class Way { Left, Right, Either };

    static constexpr int kCount = 18;
    static constexpr int kCrab = 15;
    static constexpr int kSnake = 16;
    static constexpr int kStarfish = 17;
    // Colour groups 1..5 are the rainbow's bands; 6 holds crabs and snakes, 7 starfish.
    static constexpr int kGroups = 7;
    static constexpr int kFishGroups = 5;
    static constexpr int kTimeThieves = 6;
    static constexpr int kTimeGivers = 7;

    int group = 1;
    std::string picture;
    // The closed eyes shown for a blink; empty for the snake.
    std::string eyes;
    Way way = Way::Left;
    // Swim frames "Fish_<n>1.png" .. "Fish_<n>3.png" (fish only).
    int fishNumber = 0;
    bool rocks = false;
    // The announcement 7 s after it is sent (crab and starfish).
    bool announced = false;
    // A particle system riding on it ("Snake_Particle.plist"); empty for the others.
    std::string particle;

    bool isFish() const { return fishNumber > 0; }
    std::string swimFrame(int frame) const;

    // The kind of draw k (0..17; any other number is taken modulo 18).
    static const FishCreatureKind& forDraw(int k);
    // The first tag of a colour group: 10000 for group 1 ... 70000 for group 7.
    static int firstTag(int group) { return group * 10000; }
};
