#include "platform/host/MessageBox.h"

#include <SDL.h>

#include "platform/base/EventLog.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
SDL_Window* dialogWindow = nullptr;
}

void MessageBox::show(const std::string& title, const std::string& text) {
    Log::info("message box: " + title + ": " + text);
    EventLog::shared().emit("message-box", {{"title", title}, {"text", text}});
    if (!dialogWindow) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), dialogWindow) != 0)
        Log::debug(std::string("message box: no dialog: ") + SDL_GetError());
}

void MessageBox::setWindow(SDL_Window* window) { dialogWindow = window; }

SDL_Window* MessageBox::window() { return dialogWindow; }

} // namespace platform
