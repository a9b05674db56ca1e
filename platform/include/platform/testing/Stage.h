#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Geometry.h"
#include "platform/director/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace platform::testing {

// A headless stage for tests. Construction resets the director and the services it knows (scheduler,
// actions, touch and Back-key handlers, the event log, which it keeps in memory for events(), random
// seed, the settings store in a fresh temporary folder), sets the frame size and the 480 x 320 no-border design resolution, and runs the
// optional launch. Destruction resets the director again and removes the folder, so nothing leaks from
// one test to the next.
//
// Time advances in fixed steps (1/60 s by default). Touch positions are reference units: 1024 x 768
// over the window, origin at the bottom left. Every input call queues its event and runs one frame, so
// the event has been delivered when the call returns.
class Stage {
public:
    struct Options {
        Size frameSize{960, 640};
        std::uint32_t seed = 1;
        float step = 1.0f / 60.0f;
        bool designResolution = true;  // 480 x 320, no border
        // Called once after the reset (an application's launch).
        std::function<void()> launch;
    };

    Stage();
    explicit Stage(Options options);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Director& director() const { return Director::shared(); }
    float step() const { return options_.step; }

    // Runs a scene as the first one (or replaces the running one) and runs one frame, so it is running.
    void run(Scene* scene);

    // [SECTION] Time
    // Runs round(seconds / step) frames.
    void advance(float seconds);
    void frames(int count);
    void frame();

    // [SECTION] Input, in reference units
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    // Down, one frame, up (one more frame).
    void tap(float x, float y, int id = 0);
    // Down, a move every frame for the seconds along the line, up.
    void drag(float x1, float y1, float x2, float y2, float seconds, int id = 0);
    void pressBack();
    // Reference units to points, and to the view pixels the director converts back.
    Vec2 referenceToPoint(float x, float y) const;
    Vec2 referenceToView(float x, float y) const;

    // [SECTION] What is on stage
    Scene* runningScene() const { return director().runningScene(); }
    // The running scene's first child that is a Layer, cast to T; nullptr when none or not a T.
    template <class T>
    T* runningLayer() const {
        return dynamic_cast<T*>(firstLayer());
    }
    Layer* firstLayer() const;
    nlohmann::json dump() const;

    const std::vector<nlohmann::json>& events() const;
    std::vector<nlohmann::json> eventsOfType(const std::string& type) const;
    // The temporary writable folder (settings, snapshots).
    const std::string& dataFolder() const { return dataFolder_; }

private:
    void resetServices();
    void createDataFolder();

    Options options_;
    std::string dataFolder_;
};

} // namespace platform::testing
