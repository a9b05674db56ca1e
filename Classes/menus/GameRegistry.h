#pragma once

#include <functional>
#include <optional>

#include "menus/GameId.h"

namespace platform {
class Scene;
}

// Where every way into a mini-game (hub stations, corner shortcuts, chain links) finds the game's
// scene factory. A game that is not built yet has no factory: the way in plays its sound and goes
// nowhere. A game wires itself with one Registration object in its own folder; nothing here knows
// the games.
class GameRegistry {
public:
    using SceneFactory = std::function<platform::Scene*()>;

    // A game's own entry, defined once at namespace scope in its folder:
    //   const GameRegistry::Registration kRabbit{GameId::RabbitGame, &RabbitGame::scene,
    //                                           [] { RABBIT_LEVEL_NO = 1; }};
    // `resetLevel` puts the game's level back to its first (the title screen and the hub call it
    // through resetLevels); games without levels leave it out.
    struct Registration {
        Registration(GameId game, platform::Scene* (*factory)(), void (*resetLevel)() = nullptr);
    };

    // The game's factory; empty when the game is not built.
    static SceneFactory factory(GameId game);
    // A fresh scene of the game, or nullptr when the game is not built.
    static platform::Scene* createScene(GameId game);
    // The game the "next.png" corner shortcut leads to: rabbit, fish pick, basketball, teddy attack,
    // duck shooting, mouse, lion, penguin football, egg shooting, frog fun; nothing after frog fun.
    static std::optional<GameId> nextInChain(GameId game);
    // The class name of the game's layer, as the scene event names it ("RabbitGame").
    static const char* layerClassName(GameId game);
    // Every registered game's level back to its first.
    static void resetLevels();

    // Replaces a game's factory (tests use a stand-in game); an empty factory unwires it.
    static void setFactory(GameId game, SceneFactory factory);
    // Back to the games' own registrations.
    static void restoreFactories();
};
