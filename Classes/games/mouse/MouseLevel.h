#pragma once

// The mouse game's level, 1 at the start of a process. The title screen and the game hub put it back
// to 1 (through the game's registration); only the board's next button raises it.
extern int MOUSE_LEVEL_NO;

// What one level of the mouse game asks of the player: how far a swipe may stray from where the
// finger left the screen, and from level 6 on how small the ring and the arrow are and how often the
// arrow moves by itself.
struct MouseLevel {
    // The whole width of the swipe's random error (reference units): it lies in [-spread/2, spread/2).
    float swipeSpread = 0;
    // The arrow moves by itself every `arrowPeriod` seconds (never when 0).
    float arrowPeriod = 0;
    // The ring's and the arrow's scale, times the reference layout.
    float ringScale = 1;

    bool arrowMoves() const { return arrowPeriod > 0; }

    // The row of the table for this level; levels 11 and up share the last row, whose period is
    // 0.4 + 0.2 r with r drawn here. A level below 1 plays as level 1.
    static MouseLevel forLevel(int level);

    // Enough points to complete the level: 5 up to level 3, 8 up to level 7, 11 beyond.
    static int pointsToComplete(int level);
};
