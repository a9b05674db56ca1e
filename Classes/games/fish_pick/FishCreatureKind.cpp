/*
 * Builds the table of the eighteen creatures once and answers each draw with a reference into it.
 * forDraw has makeTable fill it on the first call: slots 0 to 14 come from fish(), the last three
 * from other(), after which the crab, snake and starfish get their extras. The table is constant
 * and static, so a returned reference stays good for the rest of the run.
 */
#include "games/fish_pick/FishCreatureKind.h"

#include <array>
#include <cstdio>

namespace {

// The picture of a numbered family; the formats are the constants below, never outside text.
std::string formatted(const char* format, int first, int second = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}

// Fish kinds 7, 9, 10 and 12 swim right, the others left.
bool fishSwimsRight(int number) { return number == 7 || number == 9 || number == 10 || number == 12; }

FishCreatureKind fish(int number) {
    FishCreatureKind kind;
    // Integer division puts three kinds in a group: 7, 8 and 9 give 1 + 6 / 3, 1 + 7 / 3 and 1 + 8
    // / 3, all 3.
    kind.group = 1 + (number - 1) / 3;
    kind.fishNumber = number;
    // swimFrame reads fishNumber, so that field has to be set first.
    kind.picture = kind.swimFrame(1);
    kind.eyes = formatted("Fish_%d_eye-close.png", number);
    kind.way = fishSwimsRight(number) ? FishCreatureKind::Way::Right : FishCreatureKind::Way::Left;
    return kind;
}

FishCreatureKind other(int group, const char* picture, const char* eyes, FishCreatureKind::Way way) {
    FishCreatureKind kind;
    kind.group = group;
    kind.picture = picture;
    kind.eyes = eyes;
    kind.way = way;
    return kind;
}

std::array<FishCreatureKind, FishCreatureKind::kCount> makeTable() {
    std::array<FishCreatureKind, FishCreatureKind::kCount> table;
    for (int number = 1; number <= 15; ++number) table[static_cast<std::size_t>(number - 1)] = fish(number);
    using Way = FishCreatureKind::Way;
    table[FishCreatureKind::kCrab] =
        other(FishCreatureKind::kTimeThieves, "crab.png", "crab_eye_close.png", Way::Left);
    table[FishCreatureKind::kSnake] =
        other(FishCreatureKind::kTimeThieves, "danger_Snake.png", "", Way::Right);
    table[FishCreatureKind::kSnake].particle = "Snake_Particle.plist";
    table[FishCreatureKind::kStarfish] =
        other(FishCreatureKind::kTimeGivers, "starfish.png", "starfish_eye-close.png", Way::Either);
    for (int k : {FishCreatureKind::kCrab, FishCreatureKind::kStarfish}) {
        table[static_cast<std::size_t>(k)].rocks = true;
        table[static_cast<std::size_t>(k)].announced = true;
    }
    return table;
}

}  // namespace

std::string FishCreatureKind::swimFrame(int frame) const {
    return formatted("Fish_%d%d.png", fishNumber, frame);
}

const FishCreatureKind& FishCreatureKind::forDraw(int k) {
    static const std::array<FishCreatureKind, kCount> table = makeTable();
    // The added kCount brings a negative draw into range: -1 % 18 is -1 in C++, plus 18 gives 17,
    // the starfish. A draw of 20 gives 2.
    const int index = ((k % kCount) + kCount) % kCount;
    return table[static_cast<std::size_t>(index)];
}
