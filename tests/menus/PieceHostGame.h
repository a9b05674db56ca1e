#pragma once

// A small game on the frame that holds whichever shared piece a test builds into it.

#include <functional>
#include <vector>

#include "menus/MenusTestSupport.h"
#include "menus/MiniGame.h"

class PieceHostGame : public MiniGameLayer {
public:
    static inline std::function<void(PieceHostGame&)> build;
    static platform::Scene* scene() { return sceneOf<PieceHostGame>(); }

    bool init() override {
        if (!Layer::init()) return false;
        setKeypadEnabled(true);
        setTouchEnabled(true);
        addSettingsOverlay();
        addCornerShortcuts(GameId::Basketball, 1.5f);
        if (build) build(*this);
        return true;
    }
    void touchesBegan(const std::vector<platform::Touch*>& touches) override {
        platform::Vec2 point = convertTouchToNodeSpace(touches.front());
        if (touchCornerShortcuts(point)) return;
        touched.push_back(point);
    }
    void onHome(platform::Ref*) { ++homeTaps; }
    void onReplay(platform::Ref*) { ++replayTaps; }

    std::vector<platform::Vec2> touched;
    int homeTaps = 0, replayTaps = 0;
};

namespace menustest {

// Runs a host game built by `build` on the stage and returns it.
inline PieceHostGame* showHost(platform::testing::Stage& stage, std::function<void(PieceHostGame&)> build) {
    PieceHostGame::build = std::move(build);
    stage.run(PieceHostGame::scene());
    PieceHostGame::build = nullptr;
    return stage.runningLayer<PieceHostGame>();
}

}  // namespace menustest
