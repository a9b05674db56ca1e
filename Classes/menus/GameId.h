#pragma once

// The eleven mini-games, in the order of the game hub's station test.
enum class GameId {
    AnimalRace,
    Basketball,
    FishPick,
    DuckShooting,
    FrogFun,
    LionRingJump,
    MouseGame,
    PenguinFootball,
    RabbitGame,
    EggShooting,
    TeddyAttack,
};

inline constexpr int kGameCount = 11;
