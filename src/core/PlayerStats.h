#pragma once

#include <memory>
#include <string>

#include "core/StatRegistryFacade.h"
#include "engine/Routine.h"

// Holders by key persisted in the preference store: loaded or written at Initialize, the dirty
// ones saved every 15 seconds of real time, on pause and on quit. A Set is saved by the next
// save, not at once.
class PlayerStats : public StatRegistryFacade<PlayerStats> {
public:
    // Loads every key the store has and writes the default of every other one, in the map's order,
    // then starts the save routine. Throws InvalidCastException for a holder of a kind that cannot
    // be stored.
    static void Initialize(StatDictionary stats);
    static void SaveDirtyStats();
    static bool HasStat(const std::string& key) { return Registry().HasStat(key); }

    // The game-manager host's static pause and quit events call these.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();

private:
    friend class StatRegistryFacade<PlayerStats>;
    static StatRegistry& Registry();
    static void Load(const std::string& key, std::shared_ptr<BaseStat>& stat);
    // Returns the value as the log lines show it.
    static std::string Save(const std::string& key, BaseStat& stat);
    static engine::Routine SaveTimerCoroutine();
};
