/*
 * Logs each message and emits it as an event, then hands it to the presenter if one is set, so a
 * message leaves a trace even where nothing can show it.
 */
#include "platform/host/MessageBox.h"

#include "platform/base/EventLog.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
MessageBox::Presenter& presenter() {
    static MessageBox::Presenter shown;
    return shown;
}
} // namespace

void MessageBox::show(const std::string& title, const std::string& text) {
    Log::info("message box: " + title + ": " + text);
    EventLog::shared().emit("message-box", {{"title", title}, {"text", text}});
    if (presenter()) presenter()(title, text);
}

// An empty presenter turns showing off.
void MessageBox::setPresenter(Presenter shown) { presenter() = std::move(shown); }

bool MessageBox::hasPresenter() { return static_cast<bool>(presenter()); }

} // namespace platform
