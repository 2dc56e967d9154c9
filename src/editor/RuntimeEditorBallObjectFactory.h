#pragma once

#include "gameplay/BallObjectFactory.h"

// The editor's ball factory: the game's, except that a random ball without a kind takes any of the
// four colours rather than one of the running level's.
class RuntimeEditorBallObjectFactory : public BallObjectFactory {
public:
    using BallObjectFactory::BallObjectFactory;

protected:
    BallId RandomColour() const override;
};
