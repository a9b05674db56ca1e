#pragma once

#include <string>

#include "menus/GameId.h"

// Script lines that lead the real program from its launch into a game through the game's hub
// station: the splash's play picture, the title's play button, the hub's opening scroll, then drags
// of the hub until the station's touch area is on screen, and a tap on it (the station opens its game
// 0.2 s later). Where the touch area stands is read from the program's own scene dumps, so the route
// follows the hub wherever it puts its stations.
class HubRoute {
public:
    // From launch to the game hub, its opening scroll over.
    static std::string toHub();
    // From launch through the tap on the game's station. `workFolder` holds the runs that find the
    // station. Empty (with the reason in `why`) when no drag brings the touch area on screen.
    static std::string toStation(GameId game, const std::string& workFolder, std::string* why = nullptr);
};
