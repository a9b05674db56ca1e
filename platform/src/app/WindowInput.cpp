/*
 * Drains SDL's event queue and passes touches, back key presses and lifecycle changes to the
 * director's own queue. Quit and resize are not queued but returned in the Outcome, for the caller
 * to act on. Two flags live on between pumps: mouseDown_ pairs each mouse release or move with an
 * earlier press, and inBackground_ keeps repeated window events from queuing the same change
 * twice.
 */
#include "WindowInput.h"

#include "platform/director/Director.h"

namespace platform {

namespace {
constexpr int kMouseFinger = 0;
// Finger ids from a touch screen are offset so they never meet the mouse's.
constexpr int kFirstScreenFinger = 1;

// Window coordinates to frame pixels (they differ on high-density displays).
Vec2 windowToPixels(SDL_Window* window, int x, int y) {
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // With no renderer, or no output size from it, pixels are taken to equal window units and the
    // position passes through unscaled.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH) != 0) {
        pixelW = windowW;
        pixelH = windowH;
    }
    // A window 800 units wide with 1600 pixels of output turns x = 100 into 100 * 1600 / 800 =
    // 200. The max keeps a zero-sized window from dividing by zero.
    return {static_cast<float>(x) * pixelW / std::max(1, windowW), static_cast<float>(y) * pixelH / std::max(1, windowH)};
}
} // namespace

WindowInput::Outcome WindowInput::pump(SDL_Window* window, Director& director) {
    Outcome outcome;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: outcome.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: mouse(event, window, director); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: finger(event, director); break;
            case SDL_KEYDOWN:
                // A held key sends repeats with a non-zero count; only the first press is queued.
                if (event.key.repeat == 0 &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                    director.queueBackKey();
                break;
            case SDL_WINDOWEVENT: windowEvent(event.window, director, outcome); break;
            default: break;
        }
    }
    return outcome;
}

void WindowInput::mouse(const SDL_Event& event, SDL_Window* window, Director& director) {
    // Touch screens also send synthetic mouse events; the finger events already carry them.
    if (event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                      : event.button.which == SDL_TOUCH_MOUSEID)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        director.queueTouchDown(kMouseFinger, windowToPixels(window, event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        // Reached only after a queued press, so a release that follows a cancel in goBackground is
        // dropped.
        mouseDown_ = false;
        director.queueTouchUp(kMouseFinger, windowToPixels(window, event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && mouseDown_) {
        director.queueTouchMove(kMouseFinger, windowToPixels(window, event.motion.x, event.motion.y));
    }
}

void WindowInput::finger(const SDL_Event& event, Director& director) {
    const Size frame = director.frameSize();
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they scale straight
    // to the frame without windowToPixels.
    const Vec2 pixels(event.tfinger.x * frame.width, event.tfinger.y * frame.height);
    // The remainder keeps the 64-bit SDL id within an int: 1005 becomes 1 + 5 = 6.
    const int id = kFirstScreenFinger + static_cast<int>(event.tfinger.fingerId % 1000);
    if (event.type == SDL_FINGERDOWN) director.queueTouchDown(id, pixels);
    if (event.type == SDL_FINGERMOTION) director.queueTouchMove(id, pixels);
    if (event.type == SDL_FINGERUP) director.queueTouchUp(id, pixels);
}

void WindowInput::windowEvent(const SDL_WindowEvent& event, Director& director, Outcome& outcome) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: goBackground(director, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: goBackground(director, false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: outcome.resized = true; break;
        default: break;
    }
}

void WindowInput::goBackground(Director& director, bool background) {
    // Minimising can report both MINIMIZED and HIDDEN; only the first one changes the state.
    if (background == inBackground_) return;
    inBackground_ = background;
    // The cancel is queued ahead of the Background event, so a press held while the window goes
    // away is ended first.
    if (background && mouseDown_) {
        mouseDown_ = false;
        director.queueTouchCancel(kMouseFinger);
    }
    director.queueLifecycle(background ? LifecycleEvent::Background : LifecycleEvent::Foreground);
}

} // namespace platform
