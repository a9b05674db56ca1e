// The nest buttons: a matching tap for each number of shells, a wrong tap and its lock, and the
// slide of the queue.

#include <gtest/gtest.h>

#include "EggTestSupport.h"

namespace eggtest {
namespace {

// Taps the nest buttons and follows the effect on the head egg, the score, the combo and the
// queue. The button to tap comes from the head egg's pattern: the matching one has the same tag,
// the wrong one is pattern % 4 + 1, so pattern 4 gives button 1. A matching tap takes off one
// shell, and the last shell moves the queue on and sends the egg to its end. Waits between taps
// matter, since slides, shakes, crack particles and the lock all run on stage time.
class EggShots : public EggFixture {};

struct ShellCase {
    int shells;
    const char* particles;  // none: the egg is destroyed
    bool tinted;
};

class MatchingTap : public EggShots, public testing::WithParamInterface<ShellCase> {};

// An egg with one shell leaves the queue and scores; one with more keeps its place and only loses
// a shell, say from three to two.
TEST_P(MatchingTap, FiresTheCannonAndCracksOneShell) {
    const ShellCase& c = GetParam();
    start();
    ASSERT_TRUE(playUntilHeadHas(c.shells)) << "no head egg with " << c.shells << " shells";
    // The slide over and the earlier cracks spent.
    stage().advance(1.5f);
    const int score = game()->score(), combo = game()->comboCount(), head = game()->queue().headIndex();
    const int pattern = headPattern();
    // The sprite is held on to because its picture and position are compared after the tap.
    TiqImage* egg = game()->queue().head().sprite;
    // The eggs played to reach this head have fired the cannon too, so only the difference counts.
    const std::size_t shots = effectCount("cannon burst.ogg");
    tapMatching();
    EXPECT_EQ(effectCount("cannon burst.ogg"), shots + 1);
    EXPECT_GT(game()->cannon()->numberOfRunningActions(), 0u);
    EXPECT_GT(game()->blast()->numberOfRunningActions(), 0u);
    if (!c.particles) {
        EXPECT_EQ(game()->score(), score + 1);
        EXPECT_EQ(game()->scoreLabel().string(), std::to_string(score + 1));
        EXPECT_EQ(game()->comboCount(), combo + 1);
        // The index runs round the queue: after the last egg comes 0 again.
        EXPECT_EQ(game()->queue().headIndex(), (head + 1) % EggQueue::kCount);
        return;
    }
    EXPECT_EQ(game()->score(), score) << "a crack scores nothing";
    EXPECT_EQ(game()->comboCount(), combo);
    EXPECT_EQ(game()->queue().headIndex(), head) << "a cracked egg stays at the head";
    EXPECT_EQ(headType(), c.shells - 1);
    EXPECT_EQ(pictureOf(egg), EggQueue::pictureOf(c.shells - 1, pattern));
    const auto cracks = particlesOf(c.particles);
    ASSERT_EQ(cracks.size(), 1u);
    EXPECT_EQ(cracks[0]->position(), egg->position());
    // A second system from the same file supplies the untinted colour to compare with.
    platform::ParticleSystem* plain = platform::ParticleSystem::create(c.particles);
    if (c.tinted) {
        EXPECT_NE(cracks[0]->startColor(), plain->startColor()) << "tinted with the egg's colour";
        EXPECT_EQ(cracks[0]->startColor(), cracks[0]->endColor());
        EXPECT_EQ(cracks[0]->startColor().a, 1);
    } else {
        EXPECT_EQ(cracks[0]->startColor(), plain->startColor());
    }
    stage().advance(2);
    EXPECT_TRUE(particlesOf(c.particles).empty()) << "spent crack particles stay on the layer";
}

// Eggs with three and four shells crack with the same particle file; only the tint tells them
// apart.
INSTANTIATE_TEST_SUITE_P(Shells, MatchingTap,
                         testing::Values(ShellCase{1, nullptr, false},
                                         ShellCase{2, "Cover_Crack_Particals.plist", true},
                                         ShellCase{3, "Fork_Crack_Particals.plist", true},
                                         ShellCase{4, "Fork_Crack_Particals.plist", false}),
                         [](const testing::TestParamInfo<ShellCase>& info) {
                             return std::to_string(info.param.shells) + "Shells";
                         });

TEST_F(EggShots, TheCrackColourIsThePatternsColour) {
    start();
    ASSERT_TRUE(playUntilHeadHas(3));
    stage().advance(1.5f);
    // Indexed by pattern - 1, so pattern 2 reads the second colour. Only the head's pattern is
    // checked, on a three-shell egg because its crack is tinted.
    const platform::Color4F colours[] = {
        {255 / 255.0f, 172 / 255.0f, 0, 1}, {49 / 255.0f, 157 / 255.0f, 1 / 255.0f, 1},
        {228 / 255.0f, 41 / 255.0f, 1, 1}, {0, 75 / 255.0f, 1, 1}};
    const int pattern = headPattern();
    tapMatching();
    const auto cracks = particlesOf("Fork_Crack_Particals.plist");
    ASSERT_EQ(cracks.size(), 1u);
    EXPECT_EQ(cracks[0]->startColor(), colours[pattern - 1]) << "pattern " << pattern;
}

TEST_F(EggShots, AWrongTapShakesTheEggsAndLocksTheButtonsForASecond) {
    start();
    destroyEggs(3);
    stage().advance(0.3f);
    const int score = game()->score();
    const std::size_t shots = effectCount("cannon burst.ogg");
    tapWrong();
    EXPECT_EQ(game()->comboCount(), 0) << "a wrong tap ends the run of eggs, even without a combo bar";
    EXPECT_EQ(effectCount("cannon burst.ogg"), shots);
    for (int i = 0; i < EggQueue::kCount; ++i)
        EXPECT_GT(game()->queue().at(i).sprite->numberOfRunningActions(), 0u) << "egg " << i << " does not shake";
    for (int tag = 1; tag <= 4; ++tag) EXPECT_FALSE(game()->eggButtonMenu(tag)->fetchEnable());

    // At 0.6 s the shake is over but the lock still holds, so the matching tap is ignored. The 0.4
    // s further down complete the second, and the same tap then scores.
    stage().advance(0.6f);
    tapMatching();
    EXPECT_EQ(game()->score(), score) << "a tap within the second after a wrong one counted";
    EXPECT_EQ(effectCount("cannon burst.ogg"), shots);
    for (int i = 0; i < EggQueue::kCount; ++i)
        EXPECT_EQ(game()->queue().at(i).sprite->position(), slotPoints(game()->queue().slotOf(i)))
            << "egg " << i << " is not back in its slot after the shake";

    stage().advance(0.4f);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_TRUE(game()->eggButtonMenu(tag)->fetchEnable());
    tapMatching();
    EXPECT_EQ(game()->score(), score + 1);
}

TEST_F(EggShots, AWrongTapDuringASlidePutsEveryEggInItsSlotAtOnce) {
    start();
    destroyHead();
    // Without a slide under way the rest would prove nothing. Egg 1 starts in the second slot, so
    // it has to move once the first egg is gone.
    ASSERT_GT(game()->queue().at(1).sprite->numberOfRunningActions(), 0u) << "the queue is not sliding";
    tapWrong();
    stage().advance(0.6f);
    // Compared with slotOf and not with the index, because the queue has already moved up by one.
    for (int i = 0; i < EggQueue::kCount; ++i)
        EXPECT_EQ(game()->queue().at(i).sprite->position(), slotPoints(game()->queue().slotOf(i))) << "egg " << i;
}

// The gap between two destroyed eggs: after the slide, or while the first slide still runs.
class Slide : public EggShots, public testing::WithParamInterface<int> {};

TEST_P(Slide, TheQueueMovesUpAPlaceAndTheDestroyedEggComesBackLast) {
    start();
    // The second round starts the given number of frames after the first, so with a short gap it
    // meets a queue that is still moving.
    for (int round = 0; round < 2; ++round) {
        const int head = game()->queue().headIndex();
        TiqImage* destroyed = game()->queue().head().sprite;
        destroyHead();
        EXPECT_EQ(game()->queue().headIndex(), (head + 1) % EggQueue::kCount);
        EXPECT_EQ(destroyed->position(), slotPoints(EggQueue::kCount - 1)) << "the destroyed egg waits at the end";
        // The old head keeps its index and its sprite but gets a new type and pattern, which the
        // picture must already show.
        const EggQueue::Egg& reborn = game()->queue().at(head);
        EXPECT_EQ(pictureOf(destroyed), EggQueue::pictureOf(reborn.type, reborn.pattern));
        stage().frames(GetParam());
    }
    // The extra 0.05 s lets the last slide finish before exact positions are compared.
    stage().advance(EggQueue::kSlideSeconds + 0.05f);
    for (int i = 0; i < EggQueue::kCount; ++i)
        EXPECT_EQ(game()->queue().at(i).sprite->position(), slotPoints(game()->queue().slotOf(i))) << "egg " << i;
}

INSTANTIATE_TEST_SUITE_P(Gaps, Slide, testing::Values(0, 2, 12),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Frames"; });

}  // namespace
}  // namespace eggtest
