#include "HubRoute.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "menus/HubWorld.h"

namespace {

using nlohmann::json;

// Touches stay this far inside the window's edges (reference units); one drag moves the hub by at most
// the width between.
constexpr float kEdge = 80;
constexpr float kDragY = 700;  // the sky: no station there

struct Point {
    float x, y;
};

const json* findNode(const json& node, const std::function<bool(const json&)>& test) {
    if (test(node)) return &node;
    if (node.contains("children"))
        for (const json& child : node["children"])
            if (const json* found = findNode(child, test)) return found;
    return nullptr;
}

// The centre of the touch area's box in reference units, from a dump of the running hub.
std::optional<Point> touchAreaCentre(const std::string& dumpFile, const std::string& picture) {
    std::ifstream in(dumpFile);
    const json dump = json::parse(in, nullptr, false);
    if (dump.is_discarded() || !dump.contains("scene")) return std::nullopt;
    const json* area = findNode(dump["scene"], [&](const json& node) { return node.value("texture", json()) == picture; });
    if (!area) return std::nullopt;
    const float width = dump["window"][0], height = dump["window"][1];
    const json& box = (*area)["box"];
    const float midX = box[0].get<float>() + box[2].get<float>() / 2, midY = box[1].get<float>() + box[3].get<float>() / 2;
    return Point{midX * 1024 / width, midY * 768 / height};
}

bool onScreen(Point p) { return p.x >= kEdge && p.x <= 1024 - kEdge && p.y >= kEdge && p.y <= 768 - kEdge; }

// Runs the lines, then dumps the scene; the touch area's centre then.
std::optional<Point> centreAfter(const std::string& lines, const std::string& picture, const std::string& work,
                                 const std::string& name, std::string* why) {
    const std::string script = work + "/" + name + ".txt", dump = work + "/" + name + ".json";
    std::ofstream(script) << lines << "expect scene HelloWorld\ndump " << dump << "\n";
    const ProgramRun run = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", work + "/data",
                                            "--seed", "5", "--lang", "en", "--script", script},
                                           work);
    std::string failure;
    std::optional<Point> centre;
    if (run.status != 0) failure = "the hub run failed (" + std::to_string(run.status) + "): " + run.err;
    else if (!(centre = touchAreaCentre(dump, picture))) failure = std::string("no touch area ") + picture + " in the hub";
    // A caller that takes no reason still has the route's failure said in its test's output.
    if (!failure.empty()) {
        if (why) *why = failure;
        else std::cerr << "HubRoute: " << failure << "\n";
    }
    return centre;
}

// Drags that move the hub right by `shift` reference units (left when negative).
std::string dragsBy(float shift) {
    std::ostringstream lines;
    const float most = 1024 - 2 * kEdge;
    while (std::fabs(shift) > 0.5f) {
        const float step = std::clamp(shift, -most, most);
        const float from = step > 0 ? kEdge : 1024 - kEdge;
        lines << "drag " << from << " " << kDragY << " " << from + step << " " << kDragY << " 0.5\nwait 0.1\n";
        shift -= step;
    }
    return lines.str();
}

std::string tapAt(Point p) {
    std::ostringstream line;
    line << "tap " << p.x << " " << p.y << "\n";
    return line.str();
}

}  // namespace

std::string HubRoute::toHub() {
    return "wait 0.5\n"
           "tap 538 203\n"
           "wait 0.5\n"
           "expect scene mainscreen\n"
           "tap 512 250\n"
           "wait 0.5\n"
           "expect scene HelloWorld\n"
           "# the hub's first visit scrolls the landscape in for 10 s\n"
           "wait 11\n";
}

std::string HubRoute::toStation(GameId game, const std::string& workFolder, std::string* why) {
    const std::string picture = HubWorld::touchAreaFile(game);
    const std::optional<Point> first = centreAfter(toHub(), picture, workFolder, "hub-route-0", why);
    if (!first) return "";
    if (onScreen(*first)) return toHub() + tapAt(*first);
    // The hub stops at its ends, so a drag may move it less than asked: look where the area came to.
    const std::string dragged = toHub() + dragsBy(512 - first->x);
    const std::optional<Point> after = centreAfter(dragged, picture, workFolder, "hub-route-1", why);
    if (!after) return "";
    if (!onScreen(*after)) {
        if (why) *why = std::string("the drags left ") + picture + " off screen";
        return "";
    }
    return dragged + tapAt(*after);
}
