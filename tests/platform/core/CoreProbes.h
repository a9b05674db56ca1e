#pragma once

// Small recording nodes shared by the core platform tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/director/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace coretest {

// What happened, in order, as short strings.
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
};

inline std::uint64_t currentFrame() { return platform::Director::shared().frameCount(); }

// A node whose timer call-backs note the frame they ran in.
class TimerProbe : public platform::Node {
public:
    static TimerProbe* create() {
        auto* probe = new TimerProbe();
        probe->init();
        probe->autorelease();
        return probe;
    }

    ~TimerProbe() override {
        if (onFreed) onFreed();
    }

    void tickA(float dt) {
        framesA.push_back(currentFrame());
        lastDt = dt;
        note("A");
        if (onA) onA();
    }
    void tickB(float) {
        framesB.push_back(currentFrame());
        note("B");
        if (onB) onB();
    }
    void update(float) override {
        ++updates;
        note("update");
    }

    std::vector<std::uint64_t> framesA, framesB;
    float lastDt = 0;
    int updates = 0;
    std::function<void()> onA, onB, onFreed;
    // Optional: every call-back also writes "<name>.<what>" here.
    Journal* journal = nullptr;
    std::string name;

private:
    void note(const char* what) {
        if (journal) journal->add(name + "." + what);
    }
};

inline platform::SelectorTimer tickA() { return platform::timerSelector(&TimerProbe::tickA); }
inline platform::SelectorTimer tickB() { return platform::timerSelector(&TimerProbe::tickB); }

// A scene that writes its life into a journal under a name.
class JournalScene : public platform::Scene {
public:
    static JournalScene* create(Journal& journal, std::string name) {
        auto* scene = new JournalScene();
        scene->init();
        scene->journal_ = &journal;
        scene->name_ = std::move(name);
        scene->autorelease();
        return scene;
    }
    ~JournalScene() override { note("freed"); }
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }

private:
    void note(const char* what) {
        if (journal_) journal_->add(name_ + "." + what);
    }

    // Declare the journal before the Stage in a test, so it outlives the scenes.
    Journal* journal_ = nullptr;
    std::string name_;
};

} // namespace coretest
