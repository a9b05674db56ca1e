#pragma once

// Process-wide state shared by the scenes. Plain globals, set to their initial values when the program
// loads and never saved: a fresh process always starts with sound on and every level at its start.
// Everything runs on the main thread, so nothing here is locked.

namespace platform {
class SettingsStore;
}

// Sound on (1) or off (0). Only the sound buttons write it; it is applied through the two volumes.
extern int status_sound;
// The last banner value announced by the host, plus 1 (per cent of the window height).
extern float ScalePixels;
// 1 once the game hub's opening scroll has been shown in this process.
extern int game_load;


// Settings-store keys of the best scores of penguin football, frog fun and basketball.
extern const char* Best_Score_football;
extern const char* Best_Score;
extern const char* Best_basket;

// The settings store, fetched again before each best-score read or write.
extern platform::SettingsStore* def;

// Touch flags shared by the two paged scroll menu classes.
extern int scroll_check;
extern int scroll_check2;

// Puts every global back to the value it has when the program starts. A process calls this at most
// once by itself (it never needs to); the tests call it so that each starts as a fresh process would.
void restoreInitialGlobals();
