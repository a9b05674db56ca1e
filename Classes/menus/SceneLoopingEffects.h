#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

// The looping effects a game started ("basket movements.ogg", "magic stars.mp3"), owned by its
// scene: an invisible child of the game layer that stops them when it leaves the stage, whichever
// way the scene is left (board buttons, shortcuts, the overlay's home, Back), so that no loop plays
// on in the hub or the next game.
class SceneLoopingEffects : public platform::Node {
public:
    static constexpr int kTag = 9998;

    // The game layer's own list, added to it on first use.
    static SceneLoopingEffects* of(platform::Node* gameLayer);
    // Plays the file looping and keeps its id; the id.
    std::uint32_t play(const std::string& file);
    void stopAll();
    const std::vector<std::uint32_t>& playing() const { return playing_; }

    // A scene leaving through a transition falls silent as the transition starts.
    void onExitTransitionDidStart() override;
    void onExit() override;
    const char* kindName() const override { return "SceneLoopingEffects"; }

private:
    std::vector<std::uint32_t> playing_;
};
