#include "platform/app/MonkeyTrail.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {

namespace {

std::atomic<const MonkeyTrail*> crashTrail{nullptr};

void copyInto(char* out, std::size_t room, const std::string& text) {
    const std::size_t length = std::min(room - 1, text.size());
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

void writeAll(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t wrote = ::write(fd, text, left);
        if (wrote <= 0) return;
        text += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
}

// Once: a sanitizer's death callback is followed by its abort, whose signal lands here too.
void printTrail() {
    if (const MonkeyTrail* trail = crashTrail.exchange(nullptr)) trail->writeTo(STDERR_FILENO);
}

// Prints the trail, then lets the signal do what it does by default (the handler was installed
// with SA_RESETHAND): the process dies as it would have, with its status and core.
void onFatalSignal(int signal) {
    if (crashTrail.load()) writeAll(STDERR_FILENO, "monkey: the program died of a signal\n");
    printTrail();
    std::raise(signal);
}

// Under the address sanitizer its own handler reports a bad access, then dies through the callback
// (and abort); the other signals are ours to catch.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFatalSignals[] = {SIGABRT};
#else
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif

} // namespace

void MonkeyTrail::setHeader(const std::string& header) { copyInto(header_.data(), header_.size(), header); }

void MonkeyTrail::add(long index, const std::string& sceneClass, const std::string& line) {
    // Cut before its newline, so that a long line still ends its own line.
    std::string text = "#" + std::to_string(index) + " " + sceneClass + ": " + line;
    text.resize(std::min(text.size(), kLineBytes - 2));
    copyInto(lines_[next_].data(), kLineBytes, text + "\n");
    next_ = (next_ + 1) % kLines;
    count_ = std::min(count_ + 1, kLines);
}

std::string MonkeyTrail::text() const {
    std::string text = header_.data();
    for (std::size_t i = 0; i < count_; ++i) text += lines_[(next_ + kLines - count_ + i) % kLines].data();
    return text;
}

void MonkeyTrail::writeTo(int fd) const {
    writeAll(fd, header_.data());
    for (std::size_t i = 0; i < count_; ++i) writeAll(fd, lines_[(next_ + kLines - count_ + i) % kLines].data());
}

void MonkeyTrail::printOnCrash(const MonkeyTrail* trail) {
    crashTrail.store(trail);
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    action.sa_handler = trail ? onFatalSignal : SIG_DFL;
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(trail ? printTrail : nullptr);
#endif
}

} // namespace platform
