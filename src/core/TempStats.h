#pragma once

#include <string>

#include "core/StatRegistry.h"

// Holders by key kept in memory only.
class TempStats {
public:
    static void Initialize(StatDictionary stats) { Registry().Initialize(std::move(stats)); }

    template <typename T>
    static BaseStat::Value<T> Get(const std::string& key) {
        return Registry().Get<T>(key);
    }
    template <typename T>
    static bool Set(const std::string& key, const T& value) {
        return Registry().Set(key, value);
    }
    template <typename T>
    static T GetMin(const std::string& key) {
        return Registry().GetMin<T>(key);
    }
    template <typename T>
    static T GetMax(const std::string& key) {
        return Registry().GetMax<T>(key);
    }

private:
    static StatRegistry& Registry();
};
