// The stored best score: read defensively, replaced only by a strictly greater score, flushed at once.

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/BestScore.h"
#include "menus/PieceHostGame.h"
#include "platform/storage/SettingsStore.h"

using shelltest::AppStage;

namespace {

// With exceptions turned off, a missing or unreadable file parses to a discarded value. Calling
// contains() on that gives false, so "nothing written yet" can be tested without a file, while
// value() throws unless a JSON object was really stored.
nlohmann::json storedFile() {
    std::ifstream in(platform::SettingsStore::shared().filePath());
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace


// Only a non-negative int counts as a score. The float 12.5 must not be cut down to 12, nor the
// bool true read as 1; both give 0.
TEST(BestScore, ReadsZeroForAMissingForeignOrNegativeValue) {
    AppStage stage;
    platform::SettingsStore& store = platform::SettingsStore::shared();
    struct Case {
        const char* what;
        std::function<void()> write;
        int expected;
    } cases[] = {
        {"missing", [] {}, 0},
        {"an int", [&] { store.setIntForKey(BestScore::kEggShooting, 17); }, 17},
        {"negative", [&] { store.setIntForKey(BestScore::kEggShooting, -4); }, 0},
        {"a float", [&] { store.setFloatForKey(BestScore::kEggShooting, 12.5f); }, 0},
        {"a bool", [&] { store.setBoolForKey(BestScore::kEggShooting, true); }, 0},
    };
    for (const Case& c : cases) {
        // The cases write to the same key, so without the reset a value such as 17 would still be
        // there for the next case.
        store.reset();
        c.write();
        EXPECT_EQ(BestScore::read(BestScore::kEggShooting), c.expected) << c.what;
    }
}

TEST(BestScore, StoresAndFlushesOnlyAStrictlyGreaterScore) {
    AppStage stage;
    // This puts 9 in the store without flushing it. The file therefore shows whether offer()
    // flushed: 9 and 3 leave the key out of it, 10 gets written.
    platform::SettingsStore::shared().setIntForKey(BestScore::kBasketball, 9);
    EXPECT_FALSE(BestScore::offer(BestScore::kBasketball, 9));
    EXPECT_FALSE(BestScore::offer(BestScore::kBasketball, 3));
    EXPECT_FALSE(storedFile().contains(BestScore::kBasketball)) << "nothing flushed for a score not above";
    EXPECT_TRUE(BestScore::offer(BestScore::kBasketball, 10));
    EXPECT_EQ(storedFile().value(BestScore::kBasketball, -1), 10);
    EXPECT_EQ(BestScore::offerAndRead(BestScore::kBasketball, 4), 10);
    // A damaged value does not block a real score.
    platform::SettingsStore::shared().setIntForKey(BestScore::kTeddyAttack, -50);
    // The stored -50 reads as 0, so a score of 1 is strictly greater and replaces it.
    EXPECT_EQ(BestScore::offerAndRead(BestScore::kTeddyAttack, 1), 1);
    EXPECT_FALSE(BestScore::offer(BestScore::kTeddyAttack, 0)) << "a score of 0 is never a best";
}
