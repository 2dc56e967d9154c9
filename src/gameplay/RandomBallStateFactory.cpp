/*
 * Makes ball records marked Random, with Empty as their kind.
 */
#include "gameplay/RandomBallStateFactory.h"

BallState RandomBallStateFactory::Create() {
    BallState state;
    state.BallId = BallId::Empty;
    state.IdDefinition = BallIdDefinition::Random;
    return state;
}
