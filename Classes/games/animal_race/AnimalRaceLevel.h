#pragma once

// The animal race's process-wide state. `Level` is 1 at the start of a process; the title screen and
// the game hub put it back to 1 (through the game's registration), the board's next button raises it
// and a lost race or the replay button puts it back to 1. `User_Character` is the animal the child
// picked on the choice screen (1 deer, 2 dog, 3 tiger, 4 horse, 5 sheep; 0 before any choice) and is
// kept from one race to the next. `Speed1[c - 1]` is the current speed of animal c.
extern int Level;
extern int User_Character;
extern float Speed1[5];
