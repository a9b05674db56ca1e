#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// The platform's message box. Always a log line and a "message-box" event (title, text); with a
// window (set by the window runner; none when headless) also a real dialog over it, which waits
// for the user to close it.
class MessageBox {
public:
    static void show(const std::string& title, const std::string& text);

    // The window dialogs appear over; nullptr shows none (headless, tests).
    static void setWindow(SDL_Window* window);
    static SDL_Window* window();
};

} // namespace platform
