/*
 * Runs the program once on a written script and keeps its exit result and event log for tests to
 * query. make must come first, as it fills the folder, the program result and the events; the
 * queries then only read them. Scene, effect and time queries filter the events in log order,
 * while dump and frameShot read files from the folder. The free functions search a parsed scene
 * dump.
 */
#include "GameScriptRun.h"

#include <unistd.h>

#include <fstream>

#include <SDL_image.h>

namespace fs = std::filesystem;
using nlohmann::json;

GameScriptRun GameScriptRun::make(const std::string& name, const std::string& seed,
                                  const ScriptWriter& script) {
    GameScriptRun run;
    // For example, the name "frog" under pid 4242 gives "tamboree-frog-e2e-4242".
    run.work = fs::temp_directory_path() / ("tamboree-" + name + "-e2e-" + std::to_string(::getpid()));
    fs::remove_all(run.work);
    fs::create_directories(run.work);
    // The folder must be ready before this call: a writer that asks HubRoute for a route runs the
    // program there, with the same "data" folder as the run below.
    const std::string lines = script(run);
    if (lines.empty()) {
        run.program.err = "no script for the run '" + name + "'";
        return run;
    }
    const std::string scriptFile = run.path(name + ".txt");
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the program starts.
    std::ofstream(scriptFile) << lines;
    run.program =
        ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", run.path("data"), "--seed",
                         seed, "--lang", "en", "--script", scriptFile, "--events", run.path("events.jsonl")},
                        run.work.string());
    std::ifstream log(run.path("events.jsonl"));
    // A line that is not JSON becomes a discarded value instead of throwing. It stays in events,
    // so the queries check is_object() before they call value(), which throws on anything but an
    // object.
    for (std::string line; std::getline(log, line);) run.events.push_back(json::parse(line, nullptr, false));
    return run;
}

bool GameScriptRun::packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

std::vector<json> GameScriptRun::ofType(const std::string& type) const {
    std::vector<json> found;
    for (const json& event : events)
        if (event.is_object() && event.value("type", "") == type) found.push_back(event);
    return found;
}

// The pointers lead into events, so they hold only while this run lives and its events stay
// unchanged.
std::vector<const json*> GameScriptRun::eventsWhere(const std::string& type, const std::string& field,
                                                    const json& value) const {
    std::vector<const json*> found;
    for (const json& event : events)
        if (event.is_object() && event.value("type", "") == type && event.contains(field) &&
            event.at(field) == value)
            found.push_back(&event);
    return found;
}

std::vector<std::string> GameScriptRun::sceneClasses() const {
    std::vector<std::string> classes;
    // Repeats are kept: a replayed game gives its class twice in a row.
    for (const json& event : ofType("scene")) classes.push_back(event.value("class", ""));
    return classes;
}

std::optional<double> GameScriptRun::sceneStart(const std::string& layerClass) const {
    const std::vector<double> starts = sceneStarts(layerClass);
    if (starts.empty()) return std::nullopt;
    return starts.front();
}

std::vector<double> GameScriptRun::sceneStarts(const std::string& layerClass) const {
    std::vector<double> times;
    for (const json* event : eventsWhere("scene", "class", layerClass))
        times.push_back(event->at("t").get<double>());
    return times;
}

std::vector<json> GameScriptRun::effects(const std::string& file) const {
    std::vector<json> found;
    for (const json* event : eventsWhere("effect", "file", file)) found.push_back(*event);
    return found;
}

std::vector<double> GameScriptRun::effectTimes(const std::string& file) const {
    std::vector<double> times;
    for (const json* event : eventsWhere("effect", "file", file))
        times.push_back(event->at("t").get<double>());
    return times;
}

std::size_t GameScriptRun::effectCount(const std::string& file) const {
    return eventsWhere("effect", "file", file).size();
}

bool GameScriptRun::stopped(const json& effect) const {
    for (const json& event : events) {
        // Frames decide what came before: for an effect of frame 120, a stop at 119 is passed over
        // and one at 120 counts.
        if (!event.is_object() || event.value("frame", 0L) < effect.value("frame", 0L)) continue;
        const std::string type = event.value("type", "");
        if (type == "effects-stop-all" || (type == "effect-stop" && event["id"] == effect["id"])) return true;
    }
    return false;
}

testing::AssertionResult GameScriptRun::frameShot(const std::string& name) const {
    SDL_Surface* picture = IMG_Load(path(name).c_str());
    if (!picture) return testing::AssertionFailure() << name << ": " << IMG_GetError();
    const int width = picture->w, height = picture->h;
    SDL_FreeSurface(picture);
    if (width != 960 || height != 640)
        return testing::AssertionFailure() << name << " is " << width << " x " << height << ", not 960 x 640";
    return testing::AssertionSuccess();
}

json GameScriptRun::dump(const std::string& name) const {
    std::ifstream in(path(name));
    // A file that cannot be opened reads as empty input, so it too gives a discarded value.
    return json::parse(in, nullptr, false);
}

void collectNodes(const json& node, const std::function<bool(const json&)>& test,
                  std::vector<const json*>& found) {
    // The parent goes in before its children, and the pointers lead into the caller's json, which
    // must outlive them.
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collectNodes(child, test, found);
}

std::vector<const json*> nodesWhere(const json& scene, const std::string& field, const std::string& value) {
    std::vector<const json*> found;
    collectNodes(
        scene, [&](const json& node) { return node.value(field, "") == value; }, found);
    return found;
}

std::vector<const json*> nodesShowing(const json& scene, const std::string& file) {
    return nodesWhere(scene, "texture", file);
}

std::vector<const json*> labelsReading(const json& scene, const std::string& text) {
    return nodesWhere(scene, "text", text);
}
