/*
 * Holds the one lookup behind Get, Set, GetMin and GetMax, so a missing key is logged and thrown
 * alike for each.
 */
#include "core/StatRegistry.h"

BaseStat& StatRegistry::Find(const std::string& key) {
    const auto found = _stats.find(key);
    if (found == _stats.end()) {
        _log.Error(key + " does NOT exist in DefaultPlayerStats.");
        throw std::out_of_range("The key " + key + " is not in the stats.");
    }
    return *found->second;
}
