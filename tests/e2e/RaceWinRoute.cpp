#include "RaceWinRoute.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "HubRoute.h"
#include "ProgramRun.h"

namespace {

using nlohmann::json;

// The dumps of one run: every quarter second for six seconds, two waves' time.
constexpr int kDumps = 24;
constexpr float kDumpStep = 0.25f;
// Far more runs than a race takes: the child's speed rises by one with each up.
constexpr int kMostRuns = 120;

struct Point {
    float x, y;
};

void collect(const json& node, std::vector<const json*>& nodes) {
    nodes.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, nodes);
}

float centreX(const json& box) { return box[0].get<float>() + box[2].get<float>() / 2; }
float centreY(const json& box) { return box[1].get<float>() + box[3].get<float>() / 2; }

struct Sight {
    bool board = false;
    std::optional<Point> up;  // reference units
    int tag = 0;
};

// What a dump shows: the level board, or an up button (tags from 10000) whose centre is behind the
// glass hit area.
Sight look(const std::string& file) {
    std::ifstream in(file);
    const json dump = json::parse(in, nullptr, false);
    Sight sight;
    if (dump.is_discarded() || !dump.contains("scene")) return sight;
    const float width = dump["window"][0], height = dump["window"][1];
    std::vector<const json*> nodes;
    collect(dump["scene"], nodes);
    const json* glass = nullptr;
    for (const json* node : nodes) {
        const std::string texture = node->value("texture", "");
        if (texture == "Glass_Touch.png") glass = node;
        if (texture == "Level_Complete_bg1.png" && centreX((*node)["box"]) < width) sight.board = true;
    }
    if (!glass || sight.board) return sight;
    const json& glassBox = (*glass)["box"];
    const float left = glassBox[0].get<float>(), right = left + glassBox[2].get<float>();
    for (const json* node : nodes) {
        const int tag = node->value("tag", -1);
        if (tag < 10000 || tag >= 20000 || !node->value("visible", true)) continue;
        const float x = centreX((*node)["box"]);
        if (x > left && x < right) {
            sight.up = Point{x * 1024 / width, centreY((*node)["box"]) * 768 / height};
            sight.tag = tag;
            return sight;
        }
    }
    return sight;
}

}  // namespace

std::string RaceWinRoute::toWonBoard(const std::string& work, const std::string& seed, std::string* why) {
    std::string lines = HubRoute::toStation(GameId::AnimalRace, work, why);
    if (lines.empty()) return "";
    lines += "wait 0.5\ntap 185 410\n";
    const std::string script = work + "/race-route.txt";
    for (int run = 0; run < kMostRuns; ++run) {
        std::ostringstream dumps;
        for (int k = 1; k <= kDumps; ++k) dumps << "wait " << kDumpStep << "\ndump " << work << "/race-route-" << k << ".json\n";
        std::ofstream(script) << lines << dumps.str();
        const ProgramRun program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data",
                                                    work + "/data", "--seed", seed, "--lang", "en", "--script", script},
                                                   work);
        if (program.status != 0) {
            if (why) *why = "a race route run failed: " + program.err;
            return "";
        }
        // Every up button seen in the run is tapped once, at its first sighting. A tap changes the
        // child's speed a little and not the draws of the next waves, so the later sightings of the
        // same run still hold; the next run starts after the last tap and checks them again.
        std::ostringstream next;
        float at = 0;
        int lastTag = 0;
        for (int k = 1; k <= kDumps; ++k) {
            const float t = kDumpStep * static_cast<float>(k);
            const Sight sight = look(work + "/race-route-" + std::to_string(k) + ".json");
            if (sight.board) return lines + next.str() + "wait " + std::to_string(t - at) + "\n";
            if (!sight.up || sight.tag == lastTag) continue;
            next << "wait " << t - at << "\ntap " << sight.up->x << " " << sight.up->y << "\n";
            // The tap takes two frames.
            at = t + 2.0f / 60;
            lastTag = sight.tag;
        }
        lines += lastTag != 0 ? next.str() : "wait " + std::to_string(kDumpStep * kDumps) + "\n";
    }
    if (why) *why = "no board after " + std::to_string(kMostRuns) + " runs";
    return "";
}
