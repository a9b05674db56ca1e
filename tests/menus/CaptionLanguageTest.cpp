// The caption key of the device's language, and the chain and table of games.

#include <gtest/gtest.h>

#include "menus/CaptionLanguage.h"
#include "menus/GameRegistry.h"
#include "shell/ShellTestSupport.h"

// A device language code and the caption key expected for it. The keys have gaps (0, 1, 3, 4, 6,
// 8, 10), and 10 is English, the fallback.
struct CaptionCase {
    const char* code;
    int key;
};

class CaptionKey : public ::testing::TestWithParam<CaptionCase> {};

// Matching ignores case and a region suffix, so "FR" gives 1 and "zh-TW" gives 0. It does not
// match on a prefix alone: "fra" and "f" fall back to 10, as do the empty string and languages
// without captions.
TEST_P(CaptionKey, TurnsTheDeviceCodeIntoTheCaptionTablesKey) {
    EXPECT_EQ(CaptionLanguage::keyForCode(GetParam().code), GetParam().key) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CaptionKey,
    ::testing::Values(CaptionCase{"zh", 0}, CaptionCase{"fr", 1}, CaptionCase{"es", 3}, CaptionCase{"ru", 4},
                      CaptionCase{"ja", 6}, CaptionCase{"ar", 8}, CaptionCase{"en", 10},
                      // Codes whose list positions are 0, 1, 3, 4, 6, 8 and 10 are not those languages.
                      CaptionCase{"ad", 10}, CaptionCase{"af", 10}, CaptionCase{"be", 10},
                      CaptionCase{"bg", 10}, CaptionCase{"bs", 10}, CaptionCase{"cs", 10},
                      CaptionCase{"de", 10}, CaptionCase{"FR", 1}, CaptionCase{"zh-TW", 0},
                      CaptionCase{"pt_BR", 10}, CaptionCase{"", 10}, CaptionCase{"fra", 10},
                      CaptionCase{"f", 10}));

TEST(CaptionLanguage, FollowsTheDevicesLanguage) {
    shelltest::AppStage stage;
    for (CaptionCase c :
         {CaptionCase{"fr", 1}, CaptionCase{"af", 10}, CaptionCase{"ja", 6}, CaptionCase{"en", 10}}) {
        // The override must be accepted before the key is read, otherwise the check would run
        // against the language of the previous case.
        ASSERT_TRUE(platform::Language::setOverrideCode(c.code));
        EXPECT_EQ(CaptionLanguage::currentKey(), c.key) << c.code;
    }
    // The host still hears the list's value.
    ASSERT_TRUE(platform::Language::setOverrideCode("fr"));
    // French is 19 in the platform's list but 1 as a caption key. The two numberings are separate,
    // and passing one where the other is expected picks the wrong language.
    EXPECT_EQ(platform::Language::currentValue(), 19);
}

TEST(CaptionLanguage, PicksTheTextOfTheKeyOrTheEnglishOne) {
    const CaptionLanguage::Texts level{.zh = "級別: %d",
                                       .fr = "Niveau: %d",
                                       .es = "Nivel: %d",
                                       .ru = "Уровень: %d",
                                       .ja = "レベル: %d",
                                       .ar = "مستوى: %d",
                                       .en = "Level: %d"};
    EXPECT_STREQ(CaptionLanguage::pick(level, CaptionLanguage::kFrench), "Niveau: %d");
    EXPECT_STREQ(CaptionLanguage::pick(level, CaptionLanguage::kArabic), "مستوى: %d");
    EXPECT_STREQ(CaptionLanguage::pick(level, CaptionLanguage::kEnglish), "Level: %d");
    // No language has key 2, which lies in a gap between French and Spanish, so English is used.
    EXPECT_STREQ(CaptionLanguage::pick(level, 2), "Level: %d");
    // A table without a language shows English.
    const CaptionLanguage::Texts completed{.zh = "級別 \n 完成", .en = "LEVEL COMPLETED"};
    // Russian was left out of this table, so a valid key can still end at the English text.
    EXPECT_STREQ(CaptionLanguage::pick(completed, CaptionLanguage::kRussian), "LEVEL COMPLETED");
    EXPECT_STREQ(CaptionLanguage::pick(completed, CaptionLanguage::kChinese), "級別 \n 完成");
}

// Each game in the array must lead to the one after it, so the loop stops one short of the end.
// The last game has no successor, and AnimalRace stands outside the chain, so both return an empty
// optional.
TEST(GameRegistry, TheNextChainRunsFromTheRabbitToTheFrog) {
    const GameId chain[] = {GameId::RabbitGame,   GameId::FishPick,        GameId::Basketball,
                            GameId::TeddyAttack,  GameId::DuckShooting,    GameId::MouseGame,
                            GameId::LionRingJump, GameId::PenguinFootball, GameId::EggShooting,
                            GameId::FrogFun};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_EQ(GameRegistry::nextInChain(chain[i]), chain[i + 1]);
    EXPECT_FALSE(GameRegistry::nextInChain(GameId::FrogFun).has_value());
    EXPECT_FALSE(GameRegistry::nextInChain(GameId::AnimalRace).has_value());
}

TEST(GameRegistry, AFactoryCanBeStoodInForAndRestored) {
    shelltest::freshProcess();
    // Whether this program has a real rabbit factory is noted first, so the final check holds with
    // or without one.
    const bool builtBefore = static_cast<bool>(GameRegistry::factory(GameId::RabbitGame));
    int calls = 0;
    GameRegistry::setFactory(GameId::RabbitGame, [&calls]() -> platform::Scene* {
        ++calls;
        return nullptr;
    });
    EXPECT_EQ(GameRegistry::createScene(GameId::RabbitGame), nullptr);
    EXPECT_EQ(calls, 1);
    // A null factory is not the same as restoring: createScene now returns null without calling
    // anything, so the count stays at 1. Only restoreFactories brings back the original entry. It
    // also drops the lambda's reference to the local counter before that goes out of scope.
    GameRegistry::setFactory(GameId::RabbitGame, nullptr);
    EXPECT_EQ(GameRegistry::createScene(GameId::RabbitGame), nullptr);
    EXPECT_EQ(calls, 1);
    GameRegistry::restoreFactories();
    EXPECT_EQ(static_cast<bool>(GameRegistry::factory(GameId::RabbitGame)), builtBefore);
    EXPECT_STREQ(GameRegistry::layerClassName(GameId::LionRingJump), "HelloWorld_lion");
}
