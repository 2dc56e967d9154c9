#pragma once

#include <map>
#include <string>

#include "engine/Resources.h"
#include "gamedata/BallSetID.h"
#include "gameplay/IBallObjectFactory.h"

// Builds ball objects of one ball set from the built-in ball templates, choosing the colour of
// random, easy and hard balls on the way.
class BallObjectFactory : public IBallObjectFactory {
public:
    explicit BallObjectFactory(BallSetID ballSetID) : CurrentBallSetID(ballSetID) {}

    const BallSetID CurrentBallSetID;

    BallBehaviour* Create(BallState* state) override;
    // Fails with std::runtime_error when the template is missing from the resources.
    virtual BallBehaviour* LoadBallObjectFromResources(BallId id, BallSpecialty specialty);
    virtual std::string GetResourcePath(BallId id) const;
    virtual std::string GetResourcePath(BallSpecialty specialty) const;
    void Dispose() override;

protected:
    // The kind given to a Random ball that has none yet: one of the level's colours.
    virtual BallId RandomColour() const;

private:
    // The most (or, for Hard, the least) frequent kind of the ring's ordinary balls.
    static BallId RingColour(bool mostFrequent);

    std::map<BallId, const engine::ObjectTemplate*> _cachedBalls;
};
