#pragma once

#include <memory>

#include "gameplay/IBallObjectFactory.h"
#include "gameplay/IBallStateFactory.h"

// The exchangeable factories of ball records and ball objects.
class BallFactoryContainer {
public:
    static IBallStateFactory& GetStateFactory();
    static IBallStateFactory& SetStateFactory(std::unique_ptr<IBallStateFactory> factory);
    static IBallObjectFactory& GetObjectFactory();
    // Disposes the factory it replaces.
    static IBallObjectFactory& SetObjectFactory(std::unique_ptr<IBallObjectFactory> factory);

private:
    static std::unique_ptr<IBallStateFactory>& StateFactory();
    static std::unique_ptr<IBallObjectFactory>& ObjectFactory();
};
