#pragma once

#include <SDL.h>

namespace platform {

class Director;

// Turns SDL's window events into the director's queued input: the left mouse button is one finger,
// real touch screens give one finger each, Escape and the Android back key are the Back key, and
// minimising or hiding the window sends the app to the background until it is restored.
class WindowInput {
public:
    struct Outcome {
        bool quit = false;
        bool resized = false;
    };

    Outcome pump(SDL_Window* window, Director& director);

private:
    void mouse(const SDL_Event& event, SDL_Window* window, Director& director);
    void finger(const SDL_Event& event, Director& director);
    void windowEvent(const SDL_WindowEvent& event, Director& director, Outcome& outcome);
    void goBackground(Director& director, bool background);

    bool mouseDown_ = false;
    bool inBackground_ = false;
};

} // namespace platform
