/*
 * Plays parsed commands in order against the shared Director. play hands each command to playOne;
 * input is queued on the Director and then a frame is run through the frame hook, so scripted time
 * advances by frames and not by sleeping. Screenshots, dumps and expectations look at the state
 * the last frame left. A failing command stores its text in message_ and its status ends the run.
 * The commands must have the number counts that Script::parse ensures, because they are indexed
 * without a test.
 */
#include "platform/app/ScriptPlayer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/app/SceneDump.h"
#include "platform/base/TypeName.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionScene.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
// Plain enum, so that its values convert to the int that touch() takes.
enum TouchPhase { Down, Move, Up };
constexpr int kScriptFinger = 0;

// Rounds to the nearest whole frame: 2.4 steps become 2 frames, and a wait shorter than half a
// step runs none.
long framesFor(double seconds) { return std::lround(seconds / ScriptPlayer::kStep); }
} // namespace

ScriptPlayer::ScriptPlayer(std::string scriptName, Hooks hooks)
    : scriptName_(std::move(scriptName)), hooks_(std::move(hooks)) {}

// Ends at the first status other than Done. The app may end during any command, so that is tested
// after each one; the command just played counts as done, hence the check of the rest starts at i
// + 1.
ScriptPlayer::Status ScriptPlayer::play(const std::vector<ScriptCommand>& commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Status status = playOne(commands[i]);
        if (status != Done) return status;
        if (Director::shared().hasEnded()) return endedEarly(commands, i + 1);
    }
    return Done;
}

// The app ended itself (its close button) with commands left. Moves and waits left undone are
// fine; an expectation left unchecked is not met, and a picture or dump not made is not written.
ScriptPlayer::Status ScriptPlayer::endedEarly(const std::vector<ScriptCommand>& commands, std::size_t next) {
    using Kind = ScriptCommand::Kind;
    // The first unmet command decides: with a dump before an expectation, the result is
    // ScriptError, not ExpectFailed.
    for (std::size_t i = next; i < commands.size(); ++i) {
        const ScriptCommand& command = commands[i];
        if (command.kind == Kind::ExpectScene)
            return fail(command, ExpectFailed, "the app ended before this expectation could be checked");
        if (command.kind == Kind::Screenshot || command.kind == Kind::Dump)
            return fail(command, ScriptError, "the app ended before this picture or dump could be made");
    }
    return Done;
}

ScriptPlayer::Status ScriptPlayer::playOne(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    const auto& n = command.numbers;
    Director& director = Director::shared();
    switch (command.kind) {
        case Kind::Wait: frames(framesFor(n[0])); break;
        case Kind::Frames: frames(static_cast<long>(n[0])); break;
        // Takes two frames, one for each touch, so the press and the release are queued for
        // separate frames.
        case Kind::Tap:
            touch(Down, n[0], n[1]);
            touch(Up, n[0], n[1]);
            break;
        case Kind::Down: touch(Down, n[0], n[1]); break;
        case Kind::Move: touch(Move, n[0], n[1]); break;
        case Kind::Up: touch(Up, n[0], n[1]); break;
        case Kind::Drag: drag(n); break;
        case Kind::Back:
            director.queueBackKey();
            frames(1);
            break;
        case Kind::Background:
        case Kind::Foreground:
            director.queueLifecycle(command.kind == Kind::Background ? LifecycleEvent::Background
                                                                     : LifecycleEvent::Foreground);
            frames(1);
            break;
        case Kind::Host:
            // A missing hostCall hook is passed over and the frame still runs; a missing
            // screenshot hook fails the command instead.
            if (hooks_.hostCall) hooks_.hostCall(command.text, command.argument);
            frames(1);
            break;
        case Kind::Screenshot:
            if (!hooks_.screenshot || !hooks_.screenshot(command.text))
                return fail(command, ScriptError, "cannot write the screenshot '" + command.text + "'");
            break;
        case Kind::Dump:
            if (!writeDump(command.text))
                return fail(command, ScriptError, "cannot write the dump '" + command.text + "'");
            break;
        case Kind::ExpectScene: {
            // Compared once, without running a frame or waiting for the scene to change, so a
            // script must leave time for a transition to start first. The text must equal the
            // demangled class name exactly.
            const std::string actual = runningSceneClass();
            if (actual != command.text)
                return fail(command, ExpectFailed,
                            "expected scene " + command.text + ", but " +
                                (actual.empty() ? std::string("no scene runs") : actual + " runs"));
            break;
        }
    }
    return Done;
}

// The end of the app is tested before each frame, so a long wait stops as soon as the Director has
// ended. hooks_.frame is called without a test and must be set.
void ScriptPlayer::frames(long count) {
    for (long i = 0; i < count && !Director::shared().hasEnded(); ++i) hooks_.frame();
}

void ScriptPlayer::touch(int phase, double x, double y) {
    Director& director = Director::shared();
    const Vec2 view = referenceToView(x, y);
    if (phase == Down) director.queueTouchDown(kScriptFinger, view);
    if (phase == Move) director.queueTouchMove(kScriptFinger, view);
    if (phase == Up) director.queueTouchUp(kScriptFinger, view);
    frames(1);
}

// A drag of N steps runs N + 2 frames: the press, N moves and the release. From x = 100 to 200 in
// 4 steps, the moves go to 125, 150, 175 and 200. A drag of 0 seconds still makes one move,
// straight to the end point.
void ScriptPlayer::drag(const std::vector<double>& n) {
    const long steps = std::max(1L, framesFor(n[4]));
    touch(Down, n[0], n[1]);
    for (long i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        touch(Move, n[0] + (n[2] - n[0]) * f, n[1] + (n[3] - n[1]) * f);
    }
    touch(Up, n[2], n[3]);
}

// Hands the status back, so that a caller can record the message and return in one statement.
ScriptPlayer::Status ScriptPlayer::fail(const ScriptCommand& command, Status status, const std::string& what) {
    message_ = scriptName_ + ":" + std::to_string(command.line) + ": " + what;
    return status;
}

bool ScriptPlayer::writeDump(const std::string& path) {
    const std::string text = SceneDump::dumpScene().dump(2) + "\n";
    // Flushed before the stream is tested, so that a failed write shows in the result and not
    // later.
    if (path == "-") return static_cast<bool>(std::cout << text << std::flush);
    // A device, a pipe or a link is written through: renaming over it would put a file of ours in
    // its place (as root, even over /dev/null). A folder fails to open and leaves nothing behind.
    std::error_code error;
    // symlink_status does not follow a link, so a link is seen as one and takes the direct write
    // below. With the error code it reports failure without throwing.
    const auto kind = std::filesystem::symlink_status(path, error).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        std::ofstream out(path, std::ios::binary);
        return static_cast<bool>(out << text << std::flush);
    }
    // A new or regular file is written beside the target and renamed, so a reader never sees half a dump.
    const std::string temporary = path + ".part";
    {
        // The inner block closes the stream before the rename. Flushing first brings a full disk
        // to light while the old target is still in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());  // the target is a folder, or cannot be replaced
    return false;
}

// Names the first child that is a Layer, or the scene itself when it has none: a scene holding a
// plain node and then two layers goes by the first of the two. This is the name "expect scene"
// compares with.
std::string ScriptPlayer::runningSceneClass() {
    Scene* scene = Director::shared().runningScene();
    // A transition is the way to a scene, not a scene of the app: name the one it brings in.
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) scene = transition->inScene();
    // Covers both no running scene and a transition without an incoming one; dynamic_cast on a
    // null pointer gives null, so the step above needs no test of its own.
    if (!scene) return "";
    for (Node* child : scene->children())
        if (dynamic_cast<Layer*>(child)) return demangledTypeName(typeid(*child));
    return demangledTypeName(typeid(*scene));
}

// Scales the script's point to the window size, then lets the Director map it to the view. In a
// 2048 by 1536 window, (512, 384) becomes (1024, 768) before pointToView. The size is read on each
// call, so a changed window is followed.
Vec2 ScriptPlayer::referenceToView(double x, double y) {
    const Director& director = Director::shared();
    const Size win = director.winSize();
    const Vec2 point(static_cast<float>(x * win.width / 1024.0), static_cast<float>(y * win.height / 768.0));
    return director.pointToView(point);
}

} // namespace platform
