/*
 * Computes the race's numbers without keeping state: the caller passes in the level, speeds,
 * marker positions and last draws, and stores what comes back. Slots from drawSlots feed
 * giveStartSpeeds, and the result of drawLayout must be handed back as lastLayout on the next
 * call. The speed functions return nullopt for no change, so a caller must test before assigning.
 * markerTarget stops exactly on the line that winner tests for.
 */
#include "games/animal_race/AnimalRaceRules.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace {

using Layout = AnimalRaceRules::Layout;
constexpr int N = AnimalRaceRules::kNone, U = AnimalRaceRules::kUp, D = AnimalRaceRules::kDown,
              F = AnimalRaceRules::kFreezeSelf, X = AnimalRaceRules::k2X, O = AnimalRaceRules::kFreezeOthers;

constexpr std::array<Layout, AnimalRaceRules::kLayoutCount> kLayouts = {{
    {N, U, N}, {N, D, N}, {U, D, U}, {D, U, D}, {D, U, N},  // 0-4
    {U, D, N}, {U, D, O}, {F, U, O}, {D, U, O}, {D, X, U},  // 5-9
    {D, X, D}, {N, F, N}, {U, U, F}, {F, F, U}, {F, D, U},  // 10-14
    {F, O, F}, {F, X, U}, {F, X, O}, {F, O, F}, {F, O, X},  // 15-19
}};

// The first layout and how many follow it, by level.
struct LayoutRange {
    int first;
    int count;
};

// Ranges overlap, so neighbouring levels share layouts: levels 4 to 7 draw 5 to 11, levels 8 to 15
// draw 7 to 16, and later levels draw 6 to 19.
LayoutRange layoutRange(int level) {
    if (level <= 3) return {0, 6};
    if (level <= 7) return {5, 7};
    if (level <= 15) return {7, 10};
    return {6, 14};
}

// Voice stages: while the child's marker is left of `below`, a voice is due when `needs` stages have
// been given.
struct VoiceRow {
    float below;
    int needs;
    int stage;
};

// Rows must stay in ascending order of `below`, because voiceStageAt lets the first row that lies
// right of the marker decide.
constexpr std::array<VoiceRow, 7> kVoiceRows = {{
    {150, 6, 7}, {180, 5, 6}, {210, 4, 5}, {240, 3, 4}, {270, 2, 3}, {300, 1, 2}, {330, 0, 1},
}};

// n must be above zero, since the remainder by zero is undefined.
int randomBelow(int n) { return static_cast<int>(platform::Random::next() % static_cast<unsigned>(n)); }

}  // namespace

const std::array<Layout, AnimalRaceRules::kLayoutCount>& AnimalRaceRules::layouts() { return kLayouts; }

int AnimalRaceRules::firstTag(int kind) {
    switch (kind) {
        case kUp: return 10000;
        case kDown: return 20000;
        case kFreezeSelf: return 30000;
        case k2X: return 40000;
        case kFreezeOthers: return 50000;
        default: return 0;
    }
}

int AnimalRaceRules::drawLayout(int level, int lastLayout) {
    const LayoutRange range = layoutRange(level);
    int k;
    // Redraws until the layout differs. This ends because each range holds at least six layouts; a
    // last layout outside the range excludes nothing.
    do {
        k = range.first + randomBelow(range.count);
    } while (k == lastLayout);
    return k;
}

float AnimalRaceRules::travelTime(int level) {
    const double l = level;
    // The divisor grows by 0.01 a level: level 1 gives 5 / 1 = 5 seconds, level 101 gives 5 / 2 =
    // 2.5.
    return static_cast<float>(5.0 / (l - (l - 1) * 0.99));
}

std::array<int, 5> AnimalRaceRules::drawSlots() {
    std::array<int, 5> slots{};
    // An empty slot holds 0, so 0 is refused until the four slots are filled with 1..4.
    for (std::size_t next = 0; next < 4;) {
        const int d = randomBelow(5);
        // The search also refuses a number already placed, so each of 1 to 4 appears once.
        if (std::find(slots.begin(), slots.begin() + 4, d) != slots.begin() + 4) continue;
        slots[next++] = d;
    }
    return slots;
}

// With user 2 and slots {3, 1, 4, 2, 0}, the deer gets 2.0, the tiger 0.0, the horse 2.5 and the
// sheep 1.0. A user of 0 matches no animal, so all five are set.
void AnimalRaceRules::giveStartSpeeds(int user, const std::array<int, 5>& slots, float speeds[5]) {
    for (int c = 1; c <= kAnimals; ++c)
        if (c != user) speeds[c - 1] = kStartSpeeds[static_cast<std::size_t>(slots[static_cast<std::size_t>(c - 1)])];
}

std::optional<float> AnimalRaceRules::speedAfterUp(float s) {
    // The second test leaves a negative speed alone; speedAfterFreezeSelf can produce one, as it
    // has no floor.
    if (s < kUserSpeedCap && s + 1 >= 1) return s + 1;
    return std::nullopt;
}

std::optional<float> AnimalRaceRules::speedAfterDown(float s) {
    // The floor matters between 1 and 2: a speed of 1.5 drops to 0, not to -0.5.
    if (s >= 1) return std::max(0.0f, s - 2);
    return std::nullopt;
}

std::optional<float> AnimalRaceRules::speedAfter2X(float s) {
    // The limit is one lower than for a single step: 8 becomes 10, while 9 is left alone.
    if (s < kUserSpeedCap - 1) return s + 2;
    return std::nullopt;
}

std::optional<float> AnimalRaceRules::speedAfterSlowDown(float s) {
    if (s > 1) return s - 2;
    return std::nullopt;
}

int AnimalRaceRules::segmentsFor(float s) {
    if (!(s > 0)) return 0;
    // The fraction is cut before multiplying, so 2.5 lights 10 segments, not 12; speeds above 10
    // stay at 50.
    return std::min(kSegments, static_cast<int>(s) * 5);
}

float AnimalRaceRules::markerTarget(float x, float speed) { return std::max(kFinishLine, x - speed); }

int AnimalRaceRules::winner(const std::array<float, 5>& markers) {
    // Animals that reach the line in the same step are settled by number, so the lower one wins.
    for (int c = 1; c <= kAnimals; ++c)
        if (markers[static_cast<std::size_t>(c - 1)] <= kFinishLine) return c;
    return 0;
}

std::optional<int> AnimalRaceRules::voiceStageAt(float x, int stage) {
    for (const VoiceRow& row : kVoiceRows) {
        if (x >= row.below) continue;
        // Stages advance one at a time: at x = 250 the 270 row applies, giving stage 3 only if the
        // stage is 2. A caller that stores the result hears nothing more within that band.
        if (stage == row.needs) return row.stage;
        return std::nullopt;
    }
    return std::nullopt;
}
