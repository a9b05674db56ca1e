#pragma once

#include <string>

#include "menus/GameId.h"

struct GameScriptRun;

// Script lines the game suites share: the way into a game from launch, the board captured, and the
// ways out (a board button into the next scene, Back to the hub). Places and seconds are given as
// the script writes them ("600 290", "0.5").
class GameScriptLines {
public:
    // The route through the hub to the game's station (HubRoute::toStation), `settle` seconds in
    // the game and its layer class checked.
    static std::string intoGame(GameId game, const std::string& layerClass, const GameScriptRun& run,
                                const std::string& settle = "0.5");
    // A scene dump "<name>.json" and a screenshot "<name>.png" in the run's folder.
    static std::string captureBoard(const GameScriptRun& run, const std::string& name = "board");
    // A tap at the place, two frames, and the scene that must run then.
    static std::string tapInto(const std::string& place, const std::string& sceneClass);
    // Back, two frames, and the game hub.
    static std::string backToHub();
    // The board's replay button at the place: a fresh scene of the game, `settle` seconds in it
    // (none when empty), then Back to the hub.
    static std::string replayThenBack(const std::string& place, const std::string& layerClass,
                                      const std::string& settle = "1");
};
