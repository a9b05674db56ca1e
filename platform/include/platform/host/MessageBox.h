#pragma once

#include <functional>
#include <string>

namespace platform {

// The platform's message box. Always a log line and a "message-box" event (title, text); with a
// presenter (the window runner's box drawn over the scene; none when headless) also shown to the
// user. Showing never waits: the frame loop and the script run on while a box is up.
class MessageBox {
public:
    using Presenter = std::function<void(const std::string& title, const std::string& text)>;

    static void show(const std::string& title, const std::string& text);

    // Where boxes are shown; an empty one shows none (headless, tests).
    static void setPresenter(Presenter presenter);
    static bool hasPresenter();
};

} // namespace platform
