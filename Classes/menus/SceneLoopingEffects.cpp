/*
 * Finds or creates one tagged node per game layer and records the ids of the loops started through
 * it. Both exit callbacks empty that list, so the later one has nothing left to stop.
 */
#include "menus/SceneLoopingEffects.h"

#include "platform/base/Create.h"
#include "toolkit/TiqSound.h"

SceneLoopingEffects* SceneLoopingEffects::of(platform::Node* gameLayer) {
    if (!gameLayer) return nullptr;
    if (auto* loops = dynamic_cast<SceneLoopingEffects*>(gameLayer->childByTag(kTag))) return loops;
    auto* loops = platform::createAutoreleased<SceneLoopingEffects>();
    if (loops) gameLayer->addChild(loops, 0, kTag);
    return loops;
}

std::uint32_t SceneLoopingEffects::play(const std::string& file) {
    const std::uint32_t id = TiqSound::playEffect(file, true);
    // An id of 0 is returned but not kept, so stopAll() is never handed it.
    if (id != 0) playing_.push_back(id);
    return id;
}

void SceneLoopingEffects::stopAll() {
    for (std::uint32_t id : playing_) TiqSound::stopEffect(id);
    playing_.clear();
}

void SceneLoopingEffects::onExit() {
    stopAll();
    Node::onExit();
}

void SceneLoopingEffects::onExitTransitionDidStart() {
    stopAll();
    Node::onExitTransitionDidStart();
}
