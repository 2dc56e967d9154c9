/*
 * Keeps one record factory and one object factory for the whole program, each created on first use
 * and replaceable through its setter. A reference from a getter is valid only until the next
 * replacement, so fetch it anew instead of storing it.
 */
#include "gameplay/BallFactoryContainer.h"

#include "gameplay/BallObjectFactory.h"
#include "gameplay/RandomBallStateFactory.h"

std::unique_ptr<IBallStateFactory>& BallFactoryContainer::StateFactory() {
    static std::unique_ptr<IBallStateFactory> factory = std::make_unique<RandomBallStateFactory>();
    return factory;
}

std::unique_ptr<IBallObjectFactory>& BallFactoryContainer::ObjectFactory() {
    static std::unique_ptr<IBallObjectFactory> factory =
        std::make_unique<BallObjectFactory>(BallSetID::Colored);
    return factory;
}

IBallStateFactory& BallFactoryContainer::GetStateFactory() {
    return *StateFactory();
}

IBallStateFactory& BallFactoryContainer::SetStateFactory(std::unique_ptr<IBallStateFactory> factory) {
    StateFactory() = std::move(factory);
    return *StateFactory();
}

IBallObjectFactory& BallFactoryContainer::GetObjectFactory() {
    return *ObjectFactory();
}

IBallObjectFactory& BallFactoryContainer::SetObjectFactory(std::unique_ptr<IBallObjectFactory> factory) {
    // Runs while the old factory still exists; the assignment below deletes it. The new one must
    // not be null, since it is dereferenced unchecked.
    ObjectFactory()->Dispose();
    ObjectFactory() = std::move(factory);
    return *ObjectFactory();
}
