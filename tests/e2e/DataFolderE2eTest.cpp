// A bad --data folder through the real program: the run goes on from defaults, says once what it
// found, keeps the bad file beside the new one, and where nothing can be saved it says so at exit.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kGarbage = "{\"highscore\": 12, \x01\xff";

std::vector<std::string> linesNaming(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
        if (line.find(name) != std::string::npos) found.push_back(line);
    return found;
}

struct BadDataFolder {
    const char* label;
    std::function<void(const fs::path& data)> make;
    bool saved;                          // a fresh settings file is written at exit
    std::vector<std::string> messages;   // each in a line of standard error that names the file
};

class DataFolderE2e : public testing::TestWithParam<BadDataFolder> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "no asset pack at " << TAMBOREE_ASSET_PACK << " (scripts/generate-assets makes it)";
        work = fs::temp_directory_path() / ("tamboree-data-e2e-" + std::to_string(::getpid()) + "-" + GetParam().label);
        fs::remove_all(work);
        fs::create_directories(work / "data");
    }
    void TearDown() override { fs::remove_all(work); }

    fs::path work;
};

TEST_P(DataFolderE2e, RunsFromDefaultsKeepsTheBadFileAndSaysSoOnce) {
    const fs::path data = work / "data", settings = data / "settings.json";
    GetParam().make(data);
    const bool wasFolder = fs::is_directory(settings);
    const std::string before = wasFolder ? "" : fileText(settings);

    const auto run = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", data.string(),
                                      "--seed", "3", "--mute", "--seconds", "0.5", "--events",
                                      (work / "events.jsonl").string()},
                                     work.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto named = linesNaming(run.err, settings.string());
    for (const auto& message : GetParam().messages)
        EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                                [&](const std::string& line) { return line.find(message) != std::string::npos; }))
            << message << " in:\n" << run.err;
    // Found once; failed flushes at the 1st, 2nd, 4th... in a row; the loss at exit once.
    const auto flushes = linesNaming(fileText(work / "events.jsonl"), "\"type\":\"flush\"").size();
    ASSERT_GT(flushes, 0u);
    const std::size_t most = GetParam().saved ? 1 : 2 + 1 + static_cast<std::size_t>(std::log2(flushes));
    EXPECT_LE(named.size(), most) << flushes << " flushes:\n" << run.err;

    const fs::path kept = GetParam().saved ? fs::path(settings.string() + ".corrupt-1") : settings;
    if (wasFolder) EXPECT_TRUE(fs::is_directory(kept / "inside"));
    else EXPECT_EQ(fileText(kept), before) << "the bad file is kept as it was";
    if (GetParam().saved) {
        // The exit flush wrote what the program set at launch.
        const auto fresh = nlohmann::json::parse(fileText(settings), nullptr, false);
        ASSERT_TRUE(fresh.is_object()) << fileText(settings);
        EXPECT_TRUE(fresh.contains("Scale_Ratio")) << fresh.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataFolderE2e,
    testing::Values(
        BadDataFolder{"Garbage",
                      [](const fs::path& data) { std::ofstream(data / "settings.json", std::ios::binary) << kGarbage; },
                      true,
                      {"not valid JSON); moved aside to"}},
        BadDataFolder{"FolderInItsPlace",
                      [](const fs::path& data) { fs::create_directories(data / "settings.json" / "inside"); },
                      true,
                      {"); moved aside to"}},
        // Every name to set it aside under is taken: the file stays, and what the run set is lost, said.
        BadDataFolder{"NothingCanBeSaved",
                      [](const fs::path& data) {
                          std::ofstream(data / "settings.json", std::ios::binary) << kGarbage;
                          for (int n = 1; n <= 1000; ++n)
                              std::ofstream(data / ("settings.json.corrupt-" + std::to_string(n))) << n;
                      },
                      false,
                      {"nothing is saved over it", "cannot save the settings", "changed in this run are lost"}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
