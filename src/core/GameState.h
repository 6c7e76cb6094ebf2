#pragma once

#include <cstdint>

// Where the play-through stands; every part of the game consults GameManager::thisGameState.
enum class GameState : int32_t {
    inSpace = 0,    // the child ship is with the mother ship or flying; no battle runs
    playing = 1,    // landed: waves run, gold buys temporary upgrades
    gameOver = 2,   // the base was destroyed; settlement and game-over panels follow
    updateTest = 3, // upgrade-tree test set-up: the battle machinery is switched off at creation
};
