#include "menus/GameRegistry.h"

#include <array>

namespace {

constexpr std::array<const char*, kGameCount> kLayerClasses = {
    "AnimalRace1",     // AnimalRace
    "Basketball1",     // Basketball
    "FishPick",        // FishPick
    "DuckShooting",    // DuckShooting
    "FrogFun",         // FrogFun
    "HelloWorld_lion", // LionRingJump
    "MouseGame",       // MouseGame
    "football",        // PenguinFootball
    "RabbitGame",      // RabbitGame
    "Egg_Shooting",    // EggShooting
    "Teddy_Attack",    // TeddyAttack
};

// The "next.png" chain.
constexpr std::array<GameId, 10> kChain = {
    GameId::RabbitGame,   GameId::FishPick,   GameId::Basketball,   GameId::TeddyAttack,     GameId::DuckShooting,
    GameId::MouseGame,    GameId::LionRingJump, GameId::PenguinFootball, GameId::EggShooting, GameId::FrogFun,
};

std::size_t indexOf(GameId game) { return static_cast<std::size_t>(game); }

struct Entry {
    platform::Scene* (*factory)() = nullptr;
    void (*resetLevel)() = nullptr;
};

// Filled by the games' registrations while the program starts, so reached through a function: the
// registrations run in an order nobody chooses.
std::array<Entry, kGameCount>& registered() {
    static std::array<Entry, kGameCount> table{};
    return table;
}

// What the ways in use: the registrations, unless a test put a stand-in in their place.
std::array<GameRegistry::SceneFactory, kGameCount>& factories() {
    static std::array<GameRegistry::SceneFactory, kGameCount> table{};
    return table;
}

}  // namespace

GameRegistry::Registration::Registration(GameId game, platform::Scene* (*factory)(), void (*resetLevel)()) {
    registered()[indexOf(game)] = {factory, resetLevel};
    factories()[indexOf(game)] = factory;
}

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

const char* GameRegistry::layerClassName(GameId game) { return kLayerClasses[indexOf(game)]; }

void GameRegistry::resetLevels() {
    for (const Entry& entry : registered())
        if (entry.resetLevel) entry.resetLevel();
}

void GameRegistry::setFactory(GameId game, SceneFactory factory) { factories()[indexOf(game)] = std::move(factory); }

void GameRegistry::restoreFactories() {
    for (std::size_t i = 0; i < kGameCount; ++i) {
        factories()[i] = nullptr;
        if (registered()[i].factory) factories()[i] = registered()[i].factory;
    }
}
