#pragma once

#include <string>

// Script lines that lead the real program to a won animal race: the hub route to the race station,
// the deer on the choice screen, then a tap on every up button as it passes behind the glass, until
// the board shows. Where the up buttons pass is read from the program's own scene dumps, one run per
// tap (a tap changes the race, so the next one is looked for after it), with the seed of the run the
// lines are for. Empty (with the reason in `why`) when no won board comes.
class RaceWinRoute {
public:
    static std::string toWonBoard(const std::string& workFolder, const std::string& seed, std::string* why = nullptr);
};
