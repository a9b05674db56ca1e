#pragma once

#include "menus/CountUpScoreBoard.h"

// The texts frog fun shows, by caption language key (CaptionLanguage): the rising "+1 Coin" and
// "+3 Seconds" and the score board's two captions.
class FrogCaptions {
public:
    static const char* coin(int language);
    static const char* bonus(int language);
    static CountUpScoreBoard::Look boardLook(int language);
};
