// The real program on the generated asset pack, driven by the seeded monkey: from the splash it must
// find its way through the title to the hub and into a game, with no stall, and the same seed must
// give the same event log, byte for byte.
//
// The program runs once for the suite, and once more for the replay; every test fails when the pack
// has not been generated.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "menus/GameRegistry.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEvents = "3000";
constexpr const char* kSeed = "5";

struct MonkeyRunResult {
    ProgramRun program;
    std::string events;
    std::string summary;  // the last line the program printed
};

MonkeyRunResult runMonkey(const fs::path& work) {
    fs::remove_all(work);
    fs::create_directories(work);
    MonkeyRunResult result;
    const std::string log = (work / "events.jsonl").string();
    result.program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", (work / "data").string(),
                                      "--lang", "en", "--seed", kSeed, "--monkey", kEvents, "--events", log},
                                     work.string());
    result.events = fileText(log);
    std::istringstream out(result.program.out);
    for (std::string line; std::getline(out, line);)
        if (!line.empty()) result.summary = line;
    return result;
}

class MonkeyE2e : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!fs::is_directory(TAMBOREE_ASSET_PACK)) return;
        first_ = new MonkeyRunResult(runMonkey(root() / "first"));
    }
    static void TearDownTestSuite() {
        delete first_;
        first_ = nullptr;
        fs::remove_all(root());
    }
    static fs::path root() {
        return fs::temp_directory_path() / ("tamboree-monkey-e2e-" + std::to_string(::getpid()));
    }
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "the asset pack is missing: run scripts/generate-assets " << TAMBOREE_ASSET_PACK;
    }
    static MonkeyRunResult* first_;
};

MonkeyRunResult* MonkeyE2e::first_ = nullptr;

} // namespace

TEST_F(MonkeyE2e, WalksFromTheSplashThroughTheHubIntoAGame) {
    ASSERT_EQ(first_->program.status, 0) << first_->program.err;
    const std::string& summary = first_->summary;
    EXPECT_EQ(summary.rfind(std::string("monkey: seed ") + kSeed + ", events " + kEvents + ", frames ", 0), 0u)
        << summary << "\nstandard error:\n" << first_->program.err;
    EXPECT_NE(summary.find("stalls 0, exit 0"), std::string::npos) << summary;
    for (const char* scene : {"(SplashActivity ", " mainscreen ", " HelloWorld "})
        EXPECT_NE(summary.find(scene), std::string::npos) << scene << " in " << summary;
    int games = 0;
    for (int game = 0; game < kGameCount; ++game)
        games += summary.find(std::string(" ") + GameRegistry::layerClassName(static_cast<GameId>(game)) + " ") !=
                 std::string::npos;
    EXPECT_GE(games, 1) << summary;
}

TEST_F(MonkeyE2e, SameSeedGivesTheSameEventLog) {
    ASSERT_EQ(first_->program.status, 0) << first_->program.err;
    const MonkeyRunResult second = runMonkey(root() / "second");
    ASSERT_EQ(second.program.status, 0) << second.program.err;
    EXPECT_NE(first_->events.find("\"type\":\"monkey\""), std::string::npos) << "the stream is in the log";
    EXPECT_NE(first_->events.find("\"type\":\"scene\""), std::string::npos);
    EXPECT_TRUE(first_->events == second.events) << "the two logs differ";
    EXPECT_EQ(first_->summary, second.summary);
}
