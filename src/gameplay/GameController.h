#pragma once

#include <functional>

#include "core/SingletonBehaviour.h"
#include "engine/Object.h"

class LevelBehaviour;

// The game flow from start-up to the end of each level.
class GameController : public SingletonBehaviour<GameController> {
public:
    // Start-up has finished; never reset.
    static inline bool IsInitialized = false;
    // The running level object, if any.
    static inline engine::ObjectRef<LevelBehaviour> CurrentLevel;

    // Runs the callback from a routine once start-up has finished, never inside this call.
    static void DoAfterDataLoaded(std::function<void()> callback);

protected:
    void OnAwake() override {}
};
