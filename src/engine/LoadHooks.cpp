/*
 * Keeps a process-wide list of start-up hooks and runs those of a phase once each.
 */
#include "engine/LoadHooks.h"

#include <vector>

namespace engine {
namespace {

struct Hook {
    LoadPhase phase;
    std::string name;
    std::function<void()> run;
    bool done = false;
};

std::vector<Hook>& Hooks() {
    // Built on first use, so static initialisers elsewhere can already add hooks.
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void LoadHooks::Add(LoadPhase phase, std::string name, std::function<void()> hook) {
    Hooks().push_back(Hook{phase, std::move(name), std::move(hook)});
}

void LoadHooks::Run(LoadPhase phase) {
    // The size is read again each turn, so a hook added by a running hook for the same phase still
    // runs in this pass.
    for (size_t i = 0; i < Hooks().size(); ++i) {
        if (Hooks()[i].phase != phase || Hooks()[i].done) continue;
        // Marked before the call, so a hook that triggers the phase again is not re-entered.
        Hooks()[i].done = true;
        // A copy, because an Add inside the hook may reallocate the vector and destroy the stored
        // function mid-call.
        auto run = Hooks()[i].run;
        if (run) run();
    }
}

void LoadHooks::Clear() {
    Hooks().clear();
}

}  // namespace engine
