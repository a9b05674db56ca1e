#include "shell/Globals.h"

int status_sound = 1;
float ScalePixels = 100.0f;
int game_load = 0;


const char* Best_Score_football = "Best_Score_football";
const char* Best_Score = "Best_Score";
const char* Best_basket = "Best_basket";

platform::SettingsStore* def = nullptr;

// scroll_check and scroll_check2 belong to the toolkit's scrolling menus, which define them
// (Classes/toolkit/TiqScrollingMenu.cpp, TiqScrollingMenu_MyRequire.cpp).

void restoreInitialGlobals() {
    status_sound = 1;
    ScalePixels = 100.0f;
    game_load = 0;
    Best_Score_football = "Best_Score_football";
    Best_Score = "Best_Score";
    Best_basket = "Best_basket";
    def = nullptr;
    scroll_check = 0;
    scroll_check2 = 0;
}
