/*
 * Passes static typed calls on to the StatRegistry that Owner::Registry() returns, so each owner
 * works on its own map. An owner derives from this with itself as the argument and befriends it if
 * its Registry() is private.
 */
#pragma once

#include <string>

#include "core/StatRegistry.h"

// The typed access that both stat registries offer, forwarding to the owner's StatRegistry.
template <typename Owner>
class StatRegistryFacade {
public:
    template <typename T>
    static BaseStat::Value<T> Get(const std::string& key) {
        // The template keyword is needed because the type of Registry() depends on Owner.
        return Owner::Registry().template Get<T>(key);
    }
    template <typename T>
    static bool Set(const std::string& key, const T& value) {
        return Owner::Registry().Set(key, value);
    }
    template <typename T>
    static T GetMin(const std::string& key) {
        return Owner::Registry().template GetMin<T>(key);
    }
    template <typename T>
    static T GetMax(const std::string& key) {
        return Owner::Registry().template GetMax<T>(key);
    }
};
