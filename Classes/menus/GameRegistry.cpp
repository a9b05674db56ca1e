#include "menus/GameRegistry.h"

#include <array>

#include "games/rabbit/RabbitGame.h"

// Wiring a game: include its header here and put its scene factory in its row, e.g.
//   {GameId::RabbitGame, "RabbitGame", &RabbitGame::scene},

namespace {

struct GameEntry {
    GameId game;
    const char* layerClass;
    platform::Scene* (*factory)();
};

const std::array<GameEntry, kGameCount> kGames = {{
    {GameId::AnimalRace, "AnimalRace1", nullptr},
    {GameId::Basketball, "Basketball1", nullptr},
    {GameId::FishPick, "FishPick", nullptr},
    {GameId::DuckShooting, "DuckShooting", nullptr},
    {GameId::FrogFun, "FrogFun", nullptr},
    {GameId::LionRingJump, "HelloWorld_lion", nullptr},
    {GameId::MouseGame, "MouseGame", nullptr},
    {GameId::PenguinFootball, "football", nullptr},
    {GameId::RabbitGame, "RabbitGame", &RabbitGame::scene},
    {GameId::EggShooting, "Egg_Shooting", nullptr},
    {GameId::TeddyAttack, "Teddy_Attack", nullptr},
}};

// The "next.png" chain.
constexpr std::array<GameId, 10> kChain = {
    GameId::RabbitGame,   GameId::FishPick,   GameId::Basketball,   GameId::TeddyAttack,     GameId::DuckShooting,
    GameId::MouseGame,    GameId::LionRingJump, GameId::PenguinFootball, GameId::EggShooting, GameId::FrogFun,
};

std::size_t indexOf(GameId game) { return static_cast<std::size_t>(game); }

std::array<GameRegistry::SceneFactory, kGameCount>& factories() {
    static std::array<GameRegistry::SceneFactory, kGameCount> table = [] {
        std::array<GameRegistry::SceneFactory, kGameCount> fresh;
        for (const GameEntry& entry : kGames)
            if (entry.factory) fresh[indexOf(entry.game)] = entry.factory;
        return fresh;
    }();
    return table;
}

}  // namespace

GameRegistry::SceneFactory GameRegistry::factory(GameId game) { return factories()[indexOf(game)]; }

platform::Scene* GameRegistry::createScene(GameId game) {
    const SceneFactory& make = factories()[indexOf(game)];
    return make ? make() : nullptr;
}

std::optional<GameId> GameRegistry::nextInChain(GameId game) {
    for (std::size_t i = 0; i + 1 < kChain.size(); ++i)
        if (kChain[i] == game) return kChain[i + 1];
    return std::nullopt;
}

const char* GameRegistry::layerClassName(GameId game) { return kGames[indexOf(game)].layerClass; }

void GameRegistry::setFactory(GameId game, SceneFactory factory) { factories()[indexOf(game)] = std::move(factory); }

void GameRegistry::restoreFactories() {
    auto& table = factories();
    for (const GameEntry& entry : kGames) {
        table[indexOf(entry.game)] = nullptr;
        if (entry.factory) table[indexOf(entry.game)] = entry.factory;
    }
}
