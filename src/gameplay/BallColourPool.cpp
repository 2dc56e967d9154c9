/*
 * Works out the colours for random balls from the balls whose kind is given outright, and tells
 * whether any ball needs such a colour.
 */
#include "gameplay/BallColourPool.h"

#include <algorithm>

std::vector<BallId> BallColourPool::Build(const GameState& state) {
    // A vector with a linear search keeps first-appearance order: Green, Blue, Green on the ring
    // and Yellow, Disco upcoming give Green, Blue, Yellow.
    std::vector<BallId> pool;
    for (const auto* balls : {&state.Balls, &state.UpcomingBalls}) {
        for (const BallState& ball : *balls) {
            if (ball.IdDefinition != BallIdDefinition::Specified) continue;
            if (std::find(pool.begin(), pool.end(), ball.BallId) == pool.end()) pool.push_back(ball.BallId);
        }
    }
    std::erase_if(
        pool, [](BallId id) { return id == BallId::Empty || id == BallId::Disco || id == BallId::Dynamite; });
    return pool;
}

bool BallColourPool::HasRandomBalls(const GameState& state) {
    const auto isRandom = [](const BallState& ball) { return ball.IdDefinition == BallIdDefinition::Random; };
    return std::ranges::any_of(state.Balls, isRandom) || std::ranges::any_of(state.UpcomingBalls, isRandom) ||
           std::ranges::any_of(state.CentralBalls, isRandom);
}
