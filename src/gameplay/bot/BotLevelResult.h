#pragma once

#include <cstdint>

// How one bot game of a level went.
struct BotLevelResult {
    std::int32_t levelId = 0;
    // False when the level was still going at the bot's limits.
    bool finished = false;
    // The level stopped taking throws without ending.
    bool stalled = false;
    bool won = false;
    int throws = 0;
    double seconds = 0.0;
};
