#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "core/BaseStat.h"
#include "core/CustomStatException.h"
#include "core/FloatStat.h"
#include "core/IntStat.h"
#include "core/InvalidCastException.h"
#include "core/LongStat.h"
#include "core/OstLog.h"
#include "core/TypeName.h"

// Holders by key, in the order they were given.
using StatDictionary = nlohmann::ordered_map<std::string, std::shared_ptr<BaseStat>>;

// The map and the keyed access that PlayerStats and TempStats share.
class StatRegistry {
public:
    StatRegistry() : _log("PlayerStats", DebugLevels::Info) {}

    StatDictionary& Stats() { return _stats; }
    const OstLog& Log() const { return _log; }

    void Initialize(StatDictionary stats) { _stats = std::move(stats); }
    bool HasStat(const std::string& key) const { return _stats.find(key) != _stats.end(); }
    // Writes an error line and throws std::out_of_range for a key the map lacks.
    BaseStat& Find(const std::string& key);

    template <typename T>
    BaseStat::Value<T> Get(const std::string& key) {
        return Find(key).Get<T>();
    }
    template <typename T>
    bool Set(const std::string& key, const T& value) {
        return Find(key).Set(value);
    }

    // Only for int, float and std::int64_t, each read from its own holder kind; any other type
    // throws CustomStatException.
    template <typename T>
    T GetMin(const std::string& key) {
        return Bound<T>(key, true);
    }
    template <typename T>
    T GetMax(const std::string& key) {
        return Bound<T>(key, false);
    }

    // Throws InvalidCastException when the holder is not an S.
    template <typename S>
    static S& As(BaseStat& stat) {
        auto* typed = dynamic_cast<S*>(&stat);
        if (!typed) throw InvalidCastException();
        return *typed;
    }

private:
    template <typename T>
    T Bound(const std::string& key, bool min) {
        if constexpr (std::is_same_v<T, int>) {
            return BoundOf<IntStat>(key, min);
        } else if constexpr (std::is_same_v<T, float>) {
            return BoundOf<FloatStat>(key, min);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return BoundOf<LongStat>(key, min);
        } else {
            throw CustomStatException(TypeName<T>());
        }
    }
    template <typename S>
    auto BoundOf(const std::string& key, bool min) {
        S& stat = As<S>(Find(key));
        return min ? stat.Min : stat.Max;
    }

    StatDictionary _stats;
    OstLog _log;
};
