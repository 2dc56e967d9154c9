/*
 * Holds the registry behind TempStats, built on first use and separate from the one in
 * PlayerStats.
 */
#include "core/TempStats.h"

StatRegistry& TempStats::Registry() {
    static StatRegistry registry;
    return registry;
}
