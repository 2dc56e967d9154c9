#pragma once

#include <string>

#include "core/StatRegistryFacade.h"

// Holders by key kept in memory only.
class TempStats : public StatRegistryFacade<TempStats> {
public:
    static void Initialize(StatDictionary stats) { Registry().Initialize(std::move(stats)); }

private:
    friend class StatRegistryFacade<TempStats>;
    static StatRegistry& Registry();
};
