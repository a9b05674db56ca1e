#pragma once

#include <array>
#include <optional>

// The animal race's numbers, apart from the nodes they move: travel time, the opponents' start
// speeds, the waves of panel buttons, what each button does to the child's speed, the speed meter,
// the progress markers and the voice stages. Animals are numbered 1 deer, 2 dog, 3 tiger, 4 horse,
// 5 sheep; positions are reference units.
class AnimalRaceRules {
public:
    static constexpr int kAnimals = 5;

    // [SECTION] Panel buttons
    enum Kind { kNone = 0, kUp = 1, kDown = 2, kFreezeSelf = 3, k2X = 4, kFreezeOthers = 5 };
    static constexpr int kKinds = 5;
    static constexpr int kLayoutCount = 20;
    using Layout = std::array<int, 3>;
    // The kinds of conveyor slots 0, 1, 2 of each wave layout.
    static const std::array<Layout, kLayoutCount>& layouts();
    // The first tag of each kind (1 up ... 5 freeze-others); tags of a kind count up from there.
    static int firstTag(int kind);
    // A layout for the level, never the same as the last one (0 at the start of a race, so that the
    // first wave is never layout 0).
    static int drawLayout(int level, int lastLayout);

    // [SECTION] Speeds
    static constexpr float kUserSpeedCap = 10.0f;
    static constexpr float kOpponentSpeedCap = 5.0f;
    // The start speed of each draw-slot value 0..4.
    static constexpr std::array<float, 5> kStartSpeeds = {1.0f, 1.5f, 2.5f, 2.0f, 0.0f};
    // Seconds of a panel button's slide, and of the wait from the choice to the race start.
    static float travelTime(int level);
    // The draw slots of animals 1..5 (slot c is element c - 1): slots 1..4 a random order of 1, 2, 3, 4,
    // slot 5 left at 0.
    static std::array<int, 5> drawSlots();
    // Every opponent's start speed from the slots; the child's speed is left as it is.
    static void giveStartSpeeds(int user, const std::array<int, 5>& slots, float speeds[5]);

    // The child's speed after each button; nullopt where the button leaves it alone.
    static std::optional<float> speedAfterUp(float s);
    static std::optional<float> speedAfterDown(float s);
    static std::optional<float> speedAfter2X(float s);
    static std::optional<float> speedAfterSlowDown(float s);
    static float speedAfterFreezeSelf(float s) { return s - 1; }

    // [SECTION] Meter, markers, voices
    static constexpr int kSegments = 50;
    // Visible segments of the speed meter: the first int(s) x 5 (none at 0 or below).
    static int segmentsFor(float s);
    static constexpr float kMarkerStart = 365;
    static constexpr float kFinishLine = 130;
    // Where a marker at x moves in one progress step at the speed: left by the speed, never past the
    // flag.
    static float markerTarget(float x, float speed);
    // The first animal (lowest number first) whose marker stands at the flag; 0 when none does.
    static int winner(const std::array<float, 5>& markers);
    // The animal whose marker the child's is compared with: the next one, the deer after the sheep.
    static int nextAnimal(int animal) { return animal % kAnimals + 1; }
    // The voice stage reached when the child's marker stands at x, if a voice is due at that stage.
    static std::optional<int> voiceStageAt(float x, int stage);
};
