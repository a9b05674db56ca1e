/*
 * Holds the table of kicks and finds a row in it by angle. The caller passes an angle to rowFor,
 * checks the number it gets back for 0, and hands it to row for the data. Row numbers start at 1
 * and follow the order of the table, so moving or inserting a row renumbers those after it. The
 * ranges meet without gap or overlap from 0 to 360, and a changed bound has to be changed in the
 * neighbouring row too.
 */
#include "games/football/FootballKick.h"

#include <cassert>

namespace {

using Move = FootballKick::KeeperMove;
using Hop = FootballKick::Hop;

// Open and closed bounds of the ranges.
constexpr bool kIn = true;
// Where two rows meet, one has the bound closed and the other open. Up to 25 the lower row owns
// it, from 35 on the upper row does: 25 gives row 4, 34.9 gives row 5 and 35 gives row 6.
constexpr bool kOut = false;

// The returnRotation of every row is the negative of its dive turn: -45 after 45, 45 after -45, 0
// after 0. The turns are relative, so the two must be changed together or the keeper would stay
// tilted after the kick.
constexpr float kDiveRight = 45;
constexpr float kDiveLeft = -45;
constexpr std::optional<Move> kNone = std::nullopt;
constexpr Move kStay{45, {512, 466}};
constexpr Move kStepRight{45, {550, 500}};
constexpr Move kStepLeft{0, {450, 500}};

// Tested in order: a boundary belongs to the first row that names it.
const std::array<FootballKick, FootballKick::kRowCount> kKicks = {{
    {{0, kIn, 10, kIn}, kStay, {kDiveRight, {800, 500}}, {{{{950, 300}, 50}, {{970, 250}, 40}, {{1000, 200}, 25}}}, 3, -45, true},
    {{10, kOut, 15, kIn}, kStay, {kDiveRight, {870, 450}}, {{{{900, 450}, 50}, {{850, 400}, 40}, {{700, 300}, 25}}}, 3, -45, true},
    {{15, kOut, 20, kIn}, kStay, {kDiveRight, {850, 500}}, {{{{850, 500}, 50}, {{800, 500}, 40}, {{750, 520}, 25}}}, 3, -45, true},
    {{20, kOut, 25, kIn}, kStay, {kDiveRight, {800, 500}}, {{{{800, 550}, 50}, {{800, 450}, 40}, {{820, 350}, 25}}}, 3, -45, true},
    {{25, kOut, 35, kOut}, kStay, {kDiveRight, {780, 500}}, {{{{800, 550}, 100}, {{800, 450}, 50}, {{820, 350}, 25}}}, 3, -45, true},
    {{35, kIn, 40, kOut}, kStay, {kDiveRight, {800, 500}}, {{{{800, 550}, 50}, {{800, 450}, 10}, {{800, 300}, 25}}}, 3, -45, true},
    {{40, kIn, 45, kOut}, kStay, {kDiveRight, {800, 500}}, {{{{850, 600}, 50}, {{850, 450}, 10}, {{850, 300}, 25}}}, 3, -45, true},
    {{45, kIn, 50, kOut}, kStay, {kDiveRight, {630, 550}}, {{{{630, 560}, 50}, {{680, 450}, 150}, {{720, 350}, 50}, {{770, 300}, 25}}}, 4, -45, true},
    {{50, kIn, 55, kOut}, kStay, {kDiveRight, {600, 500}}, {{{{600, 560}, 50}, {{620, 450}, 150}, {{650, 350}, 50}, {{680, 300}, 25}}}, 4, -45, true},
    {{55, kIn, 60, kOut}, kStepRight, {kDiveRight, {570, 500}}, {{{{570, 560}, 50}, {{620, 450}, 150}, {{650, 350}, 50}, {{680, 300}, 25}}}, 4, -45, true},
    {{60, kIn, 65, kOut}, kStepRight, {kDiveRight, {600, 500}}, {{{{570, 560}, 50}, {{620, 450}, 150}, {{650, 400}, 50}, {{680, 350}, 25}}}, 4, -45, true},
    {{65, kIn, 70, kOut}, kStay, {kDiveRight, {550, 500}}, {{{{550, 600}, 50}, {{520, 600}, 100}, {{480, 300}, 50}, {{440, 250}, 25}}}, 4, -45, true},
    {{70, kIn, 75, kOut}, kStay, {kDiveRight, {550, 500}}, {{{{500, 520}, 50}, {{530, 450}, 150}, {{560, 400}, 50}, {{590, 350}, 25}}}, 4, -45, true},
    {{75, kIn, 80, kOut}, kStepLeft, {kDiveRight, {480, 500}}, {{{{480, 560}, 100}, {{440, 500}, 75}, {{400, 300}, 50}, {{360, 250}, 25}}}, 4, -45, true},
    {{80, kIn, 85, kOut}, kStepLeft, {kDiveRight, {580, 500}}, {{{{450, 600}, 50}, {{580, 450}, 150}, {{610, 400}, 50}, {{640, 350}, 25}}}, 4, -45, true},
    {{85, kIn, 90, kOut}, kStepLeft, {kDiveRight, {450, 500}}, {{{{400, 600}, 50}, {{430, 450}, 150}, {{480, 400}, 50}, {{510, 350}, 25}}}, 4, -45, true},
    {{90, kIn, 95, kOut}, kStepRight, {kDiveLeft, {400, 466}}, {{{{400, 590}, 100}, {{380, 400}, 75}, {{320, 300}, 50}, {{270, 250}, 25}}}, 4, 45, true},
    {{95, kIn, 100, kOut}, kStepRight, {kDiveLeft, {350, 500}}, {{{{350, 590}, 100}, {{320, 400}, 75}, {{300, 300}, 50}, {{270, 250}, 25}}}, 4, 45, true},
    {{100, kIn, 105, kOut}, kStepRight, {kDiveLeft, {320, 500}}, {{{{300, 590}, 100}, {{340, 400}, 125}, {{380, 300}, 50}, {{410, 250}, 25}}}, 4, 45, true},
    {{105, kIn, 110, kOut}, kStepRight, {kDiveLeft, {230, 500}}, {{{{230, 590}, 100}, {{200, 400}, 125}, {{170, 300}, 50}, {{140, 250}, 25}}}, 4, 45, true},
    {{110, kIn, 115, kOut}, kNone, {kDiveLeft, {220, 500}}, {{{{210, 590}, 100}, {{180, 400}, 125}, {{150, 300}, 50}, {{110, 250}, 25}}}, 4, 45, true},
    {{115, kIn, 120, kOut}, kNone, {kDiveLeft, {260, 500}}, {{{{170, 550}, 100}, {{200, 400}, 75}, {{230, 300}, 50}, {{270, 250}, 25}}}, 4, 45, true},
    {{120, kIn, 125, kOut}, kNone, {kDiveLeft, {150, 500}}, {{{{150, 550}, 100}, {{100, 500}, 75}, {{70, 300}, 50}, {{30, 250}, 25}}}, 4, 45, true},
    {{125, kIn, 135, kOut}, kNone, {kDiveLeft, {130, 500}}, {{{{120, 540}, 100}, {{130, 400}, 50}, {{150, 300}, 50}, {{180, 250}, 25}}}, 4, 45, true},
    {{135, kIn, 145, kOut}, kNone, {kDiveLeft, {110, 500}}, {{{{70, 200}, 100}, {{20, 150}, 50}, {{-50, 250}, 25}}}, 3, 45, false},
    {{145, kIn, 165, kOut}, kNone, {kDiveLeft, {100, 500}}, {{{{25, 200}, 100}, {{-25, 150}, 75}}}, 2, 45, false},
    {{165, kIn, 190, kOut}, kNone, {0, {550, 500}}, {{{{0, 50}, 50}, {{-30, 50}, 25}}}, 2, 0, false},
    {{190, kIn, 270, kOut}, kNone, {0, {550, 500}}, {{{{0, 50}, 50}, {{-30, 50}, 25}}}, 2, 0, false},
    {{270, kIn, 360, kIn}, kNone, {0, {550, 500}}, {{{{800, 150}, 50}}}, 1, 0, false},
}};

}  // namespace

// Each bound is tested with or without equality according to its own flag. A NaN fails both
// comparisons and so lies in no range.
bool FootballKick::Range::holds(float angle) const {
    const bool afterFrom = fromIncluded ? angle >= from : angle > from;
    const bool beforeTo = toIncluded ? angle <= to : angle < to;
    return afterFrom && beforeTo;
}

// The first match wins, and its index plus one is the row number, which leaves 0 free for no
// match. An angle of 52 fails the first eight rows, fits 50 to 55 at index 8 and gives 9.
int FootballKick::rowFor(float angle) {
    for (std::size_t i = 0; i < kKicks.size(); ++i)
        if (kKicks[i].range.holds(angle)) return static_cast<int>(i) + 1;
    return 0;
}

const FootballKick& FootballKick::row(int number) {
    // Zero, the failure value of rowFor, must be filtered out before this call. The assert is
    // compiled out when NDEBUG is defined, and the index below is not checked otherwise.
    assert(number >= 1 && number <= static_cast<int>(kRowCount));
    // The reference points into the constant table, so it stays valid as long as the program runs
    // and nobody has to free it.
    return kKicks[static_cast<std::size_t>(number - 1)];
}
