#pragma once

#include <functional>
#include <optional>

#include "menus/GameId.h"

namespace platform {
class Scene;
}

// Where every way into a mini-game (hub stations, corner shortcuts, chain links) finds the game's
// scene factory. A game that is not built yet has no factory: the way in plays its sound and goes
// nowhere. Wiring a game is one line of the table in GameRegistry.cpp.
class GameRegistry {
public:
    using SceneFactory = std::function<platform::Scene*()>;

    // The game's factory; empty when the game is not built.
    static SceneFactory factory(GameId game);
    // A fresh scene of the game, or nullptr when the game is not built.
    static platform::Scene* createScene(GameId game);
    // The game the "next.png" corner shortcut leads to: rabbit, fish pick, basketball, teddy attack,
    // duck shooting, mouse, lion, penguin football, egg shooting, frog fun; nothing after frog fun.
    static std::optional<GameId> nextInChain(GameId game);
    // The class name of the game's layer, as the scene event names it ("RabbitGame").
    static const char* layerClassName(GameId game);

    // Replaces a game's factory (tests use a stand-in game); an empty factory unwires it.
    static void setFactory(GameId game, SceneFactory factory);
    // Back to the table of GameRegistry.cpp.
    static void restoreFactories();
};
