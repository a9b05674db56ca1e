// The real program with and without pictures decoded ahead (--decode-threads 4 and 0): a script
// from the splash through the title to the hub, back to the title and to the hub again, with a
// scene dump and a screenshot of each screen, on a copy of the pack where one of the title's
// pictures is missing and one of the hub's is garbage. Both runs must leave the same bytes: event
// log, dumps, screenshots and warnings. And a run that ends while pictures are still being decoded
// ends cleanly.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

// One picture the splash has decoded ahead for the title, one the title has decoded for the hub.
constexpr const char* kMissingTitlePicture = "cloud3.png";
constexpr const char* kGarbageHubPicture = "rainbow.png";

const char* const kOutputs[] = {"splash.json", "title.json", "title.png", "hub.json", "hub.png",
                                "title-again.json", "hub-again.json", "events.jsonl"};

std::string script(const fs::path& out) {
    auto save = [&](const char* command, const char* file) { return std::string(command) + " " + (out / file).string() + "\n"; };
    return "wait 0.5\n" + save("dump", "splash.json") + "tap 538 203\nwait 0.5\nexpect scene mainscreen\n" +
           save("dump", "title.json") + save("screenshot", "title.png") +
           "tap 512 250\nwait 1\nexpect scene HelloWorld\n" + save("dump", "hub.json") + save("screenshot", "hub.png") +
           "back\nwait 0.5\nexpect scene mainscreen\n" + save("dump", "title-again.json") +
           "tap 512 250\nwait 0.5\nexpect scene HelloWorld\n" + save("dump", "hub-again.json");
}

// The warnings a run logged (the info lines name the run's own folders).
std::string warnings(const std::string& err) {
    std::istringstream lines(err);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find("warning") != std::string::npos) kept += line + "\n";
    return kept;
}

class DecodeAheadE2e : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "no asset pack at " << TAMBOREE_ASSET_PACK << " (scripts/generate-assets makes it)";
        work_ = fs::temp_directory_path() / ("tamboree-decode-ahead-e2e-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(pack());
        // The pack's files linked into a copy, but for the two broken pictures.
        for (const fs::directory_entry& entry : fs::directory_iterator(TAMBOREE_ASSET_PACK)) {
            const std::string name = entry.path().filename().string();
            if (name == kMissingTitlePicture || name == kGarbageHubPicture) continue;
            fs::create_symlink(entry.path(), pack() / name);
        }
        std::ofstream(pack() / kGarbageHubPicture) << "not a picture at all";
    }
    void TearDown() override { fs::remove_all(work_); }

    fs::path pack() const { return work_ / "pack"; }

    // Runs the script with that many decoding threads; its outputs in a folder of their own.
    ProgramRun walk(int threads) {
        const fs::path out = work_ / ("threads-" + std::to_string(threads));
        fs::create_directories(out);
        std::ofstream(out / "script.txt") << script(out);
        return ProgramRun::run({"--headless", "--assets", pack().string(), "--data", (out / "data").string(),
                                "--seed", "11", "--lang", "en", "--mute", "--decode-threads", std::to_string(threads),
                                "--events", (out / "events.jsonl").string(), "--script", (out / "script.txt").string()},
                               out.string());
    }
    std::string output(int threads, const char* file) const {
        return fileText(work_ / ("threads-" + std::to_string(threads)) / file);
    }

    fs::path work_;
};

TEST_F(DecodeAheadE2e, ARunLeavesTheSameBytesWithAndWithoutDecodingAhead) {
    const ProgramRun ahead = walk(4);
    ASSERT_EQ(ahead.status, 0) << ahead.err;
    const ProgramRun when = walk(0);
    ASSERT_EQ(when.status, 0) << when.err;
    for (const char* file : kOutputs) {
        const std::string bytes = output(0, file);
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_TRUE(bytes == output(4, file)) << file << " differs with pictures decoded ahead";
    }
    const std::string warned = warnings(when.err);
    EXPECT_NE(warned.find(kMissingTitlePicture), std::string::npos) << warned;
    EXPECT_NE(warned.find(kGarbageHubPicture), std::string::npos) << warned;
    EXPECT_EQ(warnings(ahead.err), warned);
}

TEST_F(DecodeAheadE2e, ARunEndingWhilePicturesAreBeingDecodedEndsCleanly) {
    // No simulated time: the program ends as soon as the splash has asked for the title's pictures.
    for (int threads : {1, 4}) {
        const ProgramRun run = ProgramRun::run({"--headless", "--assets", pack().string(), "--data",
                                                (work_ / "data").string(), "--mute", "--seconds", "0",
                                                "--decode-threads", std::to_string(threads)},
                                               work_.string());
        EXPECT_EQ(run.status, 0) << threads << " threads: " << run.err;
        EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << "a sanitizer report: " << run.err;
    }
}

}  // namespace
