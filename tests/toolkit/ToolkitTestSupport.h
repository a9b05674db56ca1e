#pragma once

// Shared helpers of the toolkit tests: a headless stage with a folder of generated pictures on the
// search path, a log capture, and a node that counts the call-backs it receives.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLocator.h"
#include "platform/base/Log.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/testing/Stage.h"

namespace toolkit_test {

// Writes a w x h picture of one colour as PNG into `folder`.
inline void writePicture(const std::string& folder, const std::string& name, int w, int h,
                         SDL_Color color = {200, 80, 40, 255}) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    const std::string path = (std::filesystem::path(folder) / name).string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << path;
    SDL_FreeSurface(surface);
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::Log::setSink(
            [this](platform::LogLevel, const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { platform::Log::setSink(previous_); }
    bool contains(const std::string& text) const {
        for (const std::string& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    platform::Log::Sink previous_;
    std::vector<std::string> lines_;
};

// A layer that counts what is called on it (menu taps, timers, call-back actions).
class Recorder : public platform::Layer {
public:
    static Recorder* create() {
        auto* recorder = new Recorder();
        recorder->init();
        recorder->autorelease();
        return recorder;
    }
    void tapped(platform::Ref* sender) {
        ++taps;
        lastSender = sender;
    }
    void tick(float) { ++ticks; }
    void first() { calls.push_back("first"); }
    void second() { calls.push_back("second"); }
    void third() { calls.push_back("third"); }

    int taps = 0;
    int ticks = 0;
    platform::Ref* lastSender = nullptr;
    std::vector<std::string> calls;
};

// A stage running a scene whose first child is a Recorder layer, with a folder of test pictures on
// the search path.
class ToolkitStage : public ::testing::Test {
protected:
    void SetUp() override {
        pictures_ = (std::filesystem::path(stage_.dataFolder()) / "pictures").string();
        std::filesystem::create_directories(pictures_);
        platform::AssetLocator::shared().addSearchPath(pictures_);
        scene_ = platform::Scene::create();
        layer_ = Recorder::create();
        scene_->addChild(layer_);
        stage_.run(scene_);
    }

    void picture(const std::string& name, int w, int h) { writePicture(pictures_, name, w, h); }
    // Reference units of a point, for the stage's touch calls.
    static float refX(float points) { return points * 1024.0f / 480.0f; }
    static float refY(float points) { return points * 768.0f / 320.0f; }
    void touchDownAt(float x, float y) { stage_.touchDown(refX(x), refY(y)); }
    void touchMoveTo(float x, float y) { stage_.touchMove(refX(x), refY(y)); }
    void touchUpAt(float x, float y) { stage_.touchUp(refX(x), refY(y)); }
    void tapAt(float x, float y) { stage_.tap(refX(x), refY(y)); }

    platform::testing::Stage stage_;
    std::string pictures_;
    platform::Scene* scene_ = nullptr;
    Recorder* layer_ = nullptr;
};

}  // namespace toolkit_test
