/*
 * Holds a generator of its own, so the bot's draws do not come from the shared one.
 */
#pragma once

#include <cstdint>

#include "engine/Random.h"
#include "gameplay/bot/BotPlayer.h"

// Throws at a seeded random angle.
class RandomBotPlayer : public BotPlayer {
public:
    explicit RandomBotPlayer(std::uint64_t seed) : _random(seed) {}
    float ChooseAngle(const LevelDriver& driver) override;

private:
    engine::Random _random;
};
