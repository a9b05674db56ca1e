#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

namespace platform {
class Scene;
class Touch;
}  // namespace platform
class TiqImage;

// The first scene: the maker's full-screen picture with a play picture. Asks the host to show its
// banner and hide its "more" button, then waits for the child to tap play, which opens the title
// screen. There is no timeout.
class SplashActivity : public platform::Layer {
public:
    // Made by create() (a counted object lives on the heap); public for the platform's factory.
    SplashActivity() = default;
    // A new scene holding one new splash layer.
    static platform::Scene* scene();
    static SplashActivity* create();
    bool init() override;

    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    // Only where the touch is lifted counts: inside the play picture it opens the title screen.
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;
    // Asks the host for its activity instance; the splash stays.
    void keyBackClicked() override;

    TiqImage* splashPicture() const { return splash_; }
    TiqImage* playPicture() const { return play_; }
    platform::Vec2 lastTouch() const { return lastTouch_; }

private:
    void recordTouch(const std::vector<platform::Touch*>& touches);

    float W_ = 0, H_ = 0, u_ = 0, v_ = 0;
    TiqImage* splash_ = nullptr;
    TiqImage* play_ = nullptr;
    platform::Vec2 lastTouch_;
};
