#pragma once

#include <vector>

#include "gameplay/bot/BotPlayer.h"

class BallBehaviour;
class BallSortingController;

// Throws where the centre ball joins the longest run of its colour; with no run to join, it keeps
// away from balls that cannot match and from splitting a pair of another colour.
class GreedyBotPlayer : public BotPlayer {
public:
    float ChooseAngle(const LevelDriver& driver) override;

    // The worth of inserting the centre ball before ring index k (k == ring size: after the last ball).
    static int Score(const BallSortingController& sorting, const std::vector<BallBehaviour*>& ring,
                     const BallBehaviour& centre, int k);
};
