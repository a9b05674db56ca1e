/*
 * Builds script text in which each piece ends with a newline, so that callers can join pieces in
 * any order. Only intoGame does more than join text: HubRoute runs the program in the run's folder
 * to find the station, so that folder must exist by then.
 */
#include "GameScriptLines.h"

#include "GameScriptRun.h"
#include "HubRoute.h"

std::string GameScriptLines::intoGame(GameId game, const std::string& layerClass, const GameScriptRun& run,
                                      const std::string& settle) {
    return HubRoute::toStation(game, run.work.string()) + "wait " + settle + "\nexpect scene " + layerClass + "\n";
}

std::string GameScriptLines::captureBoard(const GameScriptRun& run, const std::string& name) {
    return "dump " + run.path(name + ".json") + "\nscreenshot " + run.path(name + ".png") + "\n";
}

std::string GameScriptLines::tapInto(const std::string& place, const std::string& sceneClass) {
    return "tap " + place + "\nframes 2\nexpect scene " + sceneClass + "\n";
}

std::string GameScriptLines::backToHub() { return "back\nframes 2\nexpect scene HelloWorld\n"; }

std::string GameScriptLines::replayThenBack(const std::string& place, const std::string& layerClass,
                                            const std::string& settle) {
    std::string lines = tapInto(place, layerClass);
    // The wait comes after tapInto's two frames and scene check; an empty settle goes straight on
    // to Back.
    if (!settle.empty()) lines += "wait " + settle + "\n";
    return lines + backToHub();
}
