/*
 * Picks a random colour as a ball id from 1 to 4.
 */
#include "editor/RuntimeEditorBallObjectFactory.h"

#include "engine/Random.h"

BallId RuntimeEditorBallObjectFactory::RandomColour() const {
    return static_cast<BallId>(engine::Random::Shared().Range(1, 5));
}
