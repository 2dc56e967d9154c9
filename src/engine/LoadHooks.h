#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LoadPhase { BeforeSceneLoad, AfterSceneLoad };

// Start-up code that runs once per process, just before the game scene is built or just after it
// (after the scene's Awake and OnEnable, before any Start), in the order it was added.
class LoadHooks {
public:
    static void Add(LoadPhase phase, std::string name, std::function<void()> hook);
    // Runs the phase's hooks that have not run yet.
    static void Run(LoadPhase phase);
    static void Clear();
};

}  // namespace engine
