#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

// One run of the real program on the generated asset pack, headless and driven by a script, that a
// suite's tests share: its own folder (named after the run and the test program's pid, so that
// suites running side by side never meet), the script written there, the event log read back.
struct GameScriptRun {
    std::filesystem::path work;
    ProgramRun program;
    std::vector<nlohmann::json> events;

    // Gives the script's text; it may name files of the run's folder through run.path(). An empty
    // text is no run: the run then fails with "no script".
    using ScriptWriter = std::function<std::string(const GameScriptRun& run)>;

    // Runs the program with the seed, the English language and the event log in the folder
    // "tamboree-<name>-e2e-<pid>", made anew.
    static GameScriptRun make(const std::string& name, const std::string& seed, const ScriptWriter& script);

    static bool packPresent();

    std::string path(const std::string& name) const { return (work / name).string(); }

    std::vector<nlohmann::json> ofType(const std::string& type) const;
    // Events of the type whose field holds the value.
    std::vector<const nlohmann::json*> eventsWhere(const std::string& type, const std::string& field,
                                                   const nlohmann::json& value) const;
    // The classes of the scenes that ran, in order.
    std::vector<std::string> sceneClasses() const;
    // When a scene of the layer class first ran, and every time it did.
    std::optional<double> sceneStart(const std::string& layerClass) const;
    std::vector<double> sceneStarts(const std::string& layerClass) const;
    // The plays of an effect file, their times and their count.
    std::vector<nlohmann::json> effects(const std::string& file) const;
    std::vector<double> effectTimes(const std::string& file) const;
    std::size_t effectCount(const std::string& file) const;
    // Whether an effect was stopped, by its id or by a stop of all effects after it began.
    bool stopped(const nlohmann::json& effect) const;
    // Whether a screenshot the run left in its folder is a picture of the program's frame (960 x 640).
    testing::AssertionResult frameShot(const std::string& name) const;
    // A JSON file the run left in its folder (a scene dump); a discarded value when it is not JSON.
    nlohmann::json dump(const std::string& name) const;
};

// A suite reading shared runs: every test fails when the pack is missing, and the runs' folders go
// when the suite ends (unless TAMBOREE_KEEP_E2E is set, to look at them).
template <const GameScriptRun& (*... Runs)()>
class GameScriptRunsSuite : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (GameScriptRun::packPresent() && !std::getenv("TAMBOREE_KEEP_E2E"))
            (std::filesystem::remove_all(Runs().work), ...);
    }
    void SetUp() override {
        ASSERT_TRUE(GameScriptRun::packPresent())
            << "no asset pack at " << TAMBOREE_ASSET_PACK
            << " (the build makes it: cmake --build BUILD --target asset_pack)";
    }
};

// A suite reading one shared run: besides, every test fails when the run did not exit 0.
template <const GameScriptRun& (*Which)()>
class GameScriptSuite : public GameScriptRunsSuite<Which> {
protected:
    void SetUp() override {
        GameScriptRunsSuite<Which>::SetUp();
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const GameScriptRun& run() { return Which(); }
};

// Nodes of a scene dump, depth first, that pass the test.
void collectNodes(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& test,
                  std::vector<const nlohmann::json*>& found);
// Nodes whose string field has the value ("texture" for a picture, "text" for a label).
std::vector<const nlohmann::json*> nodesWhere(const nlohmann::json& scene, const std::string& field,
                                              const std::string& value);
// The pictures showing the file.
std::vector<const nlohmann::json*> nodesShowing(const nlohmann::json& scene, const std::string& file);
// The labels showing the text.
std::vector<const nlohmann::json*> labelsReading(const nlohmann::json& scene, const std::string& text);
