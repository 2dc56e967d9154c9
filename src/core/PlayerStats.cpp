/*
 * Keeps keyed stat holders in step with the platform's preference store. Initialize takes over the
 * map of defaults, then for each key either takes the stored value or writes the default out, and
 * last starts the repeating save routine. From then on changes live in memory until SaveDirtyStats
 * writes the marked holders. Load and Save both pick the stored form by the holder's GetStatType,
 * so a kind added to one needs a matching branch, with the same stored form, in the other.
 */
#include "core/PlayerStats.h"

#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "core/BoolStat.h"
#include "core/CoroutineController.h"
#include "core/DateStat.h"
#include "core/DateTimeText.h"
#include "core/IObservableModel.h"
#include "core/RuntimeTypeName.h"
#include "core/StringStat.h"
#include "platform/Preferences.h"

using platform::Preferences;

namespace {

constexpr double kSaveIntervalSeconds = 15.0;

// Collections and models keep their JSON text in Current and take a stored text in place.
bool IsTextBacked(std::type_index type) {
    // A search in the name matches a collection whatever its element type, where comparing typeids
    // would need one test per element type.
    const std::string name = RuntimeTypeName(type);
    return name.find("ObservableList") != std::string::npos ||
           name.find("ObservableDict") != std::string::npos || type == typeid(IObservableModel);
}

// Pairs a loaded value with the default holder's Min and Max, because the store keeps only the
// value. Limits changed in the defaults thus reach holders loaded from older data.
template <typename S, typename T>
std::shared_ptr<BaseStat> InRangeOf(BaseStat& defaultStat, T value) {
    const S& range = StatRegistry::As<S>(defaultStat);
    return std::make_shared<S>(range.Min, range.Max, value);
}

}  // namespace

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
StatRegistry& PlayerStats::Registry() {
    static StatRegistry registry;
    return registry;
}

void PlayerStats::Initialize(StatDictionary stats) {
    Registry().Initialize(std::move(stats));
    // Bound by reference because Load may put a new holder into the map's slot. No key is added or
    // removed, so the iteration stays valid.
    for (auto& [key, stat] : Registry().Stats()) {
        if (Preferences::HasKey(key)) {
            Load(key, stat);
        } else {
            Save(key, *stat);
        }
    }
    CoroutineController::StartCoroutine(SaveTimerCoroutine());
}

// Numbers, bools, plain texts and dates get a new holder in place of the default, so a pointer to
// the default taken earlier no longer reaches the map's holder. Text-backed kinds keep their
// object and are handed the stored text instead.
void PlayerStats::Load(const std::string& key, std::shared_ptr<BaseStat>& stat) {
    const OstLog& log = Registry().Log();
    constexpr std::string_view prefix = "PopulateFromPlayerPrefs";
    log.Debug("Populating " + key);
    const std::type_index type = stat->GetStatType();
    if (type == typeid(int)) {
        const int value = Preferences::GetInt(key);
        stat = InRangeOf<IntStat>(*stat, value);
        log.Debug(fmt::format("Value {} with Key {} Loaded", value, key), prefix);
    } else if (type == typeid(float)) {
        const float value = Preferences::GetFloat(key);
        stat = InRangeOf<FloatStat>(*stat, value);
        log.Debug(fmt::format("Value {} with Key {} Loaded", value, key), prefix);
    } else if (type == typeid(std::int64_t)) {
        const std::int64_t value = Preferences::GetInt64(key);
        stat = InRangeOf<LongStat>(*stat, value);
        log.Debug(fmt::format("Value {} with key {} Loaded", value, key), prefix);
    } else if (type == typeid(bool)) {
        // Save writes a bool as the int 1 or 0; on reading, every non-zero int counts as true.
        const bool value = Preferences::GetInt(key) != 0;
        stat = std::make_shared<BoolStat>(value);
        log.Debug(fmt::format("Value {} with Key {} Loaded", value, key), prefix);
    } else if (type == typeid(std::string)) {
        const std::string value = Preferences::GetString(key);
        stat = std::make_shared<StringStat>(value);
        log.Debug(fmt::format("Value {} with Key {} Loaded", value, key), prefix);
    } else if (type == typeid(DateTime)) {
        // The store holds a date as its tick count; the readable form is made for the log line
        // only.
        const std::int64_t ticks = Preferences::GetInt64(key);
        stat = std::make_shared<DateStat>(ticks);
        log.Debug(fmt::format("Value {} with key {} Loaded",
                              DateTimeText::ToInvariantString(DateTime::FromTicks(ticks)), key),
                  prefix);
    } else if (IsTextBacked(type)) {
        const std::string value = Preferences::GetString(key);
        StatRegistry::As<StringStat>(*stat).Reconstruct(value);
        log.Debug(fmt::format("Value {} with Key {} Loaded", value, key), prefix);
    } else {
        throw InvalidCastException(
            fmt::format("Wrong Type {} in default player data dictionary ", RuntimeTypeName(type)));
    }
}

// Leaves the dirty mark alone, since Initialize also calls this for defaults; SaveDirtyStats
// clears the mark itself.
std::string PlayerStats::Save(const std::string& key, BaseStat& stat) {
    const std::type_index type = stat.GetStatType();
    std::string shown;
    if (type == typeid(int)) {
        const int value = stat.Get<int>();
        Preferences::SetInt(key, value);
        shown = fmt::format("{}", value);
    } else if (type == typeid(float)) {
        const float value = stat.Get<float>();
        Preferences::SetFloat(key, value);
        shown = fmt::format("{}", value);
    } else if (type == typeid(std::string)) {
        shown = stat.Get<std::string>();
        Preferences::SetString(key, shown);
    } else if (type == typeid(bool)) {
        const bool value = stat.Get<bool>();
        Preferences::SetInt(key, value ? 1 : 0);
        shown = fmt::format("{}", value);
    } else if (type == typeid(std::int64_t)) {
        const std::int64_t value = stat.Get<std::int64_t>();
        Preferences::SetInt64(key, value);
        shown = fmt::format("{}", value);
    } else if (type == typeid(DateTime)) {
        const std::int64_t ticks = stat.Get<DateTime>().Ticks();
        Preferences::SetInt64(key, ticks);
        shown = DateTimeText::ToInvariantString(DateTime::FromTicks(ticks));
    } else if (IsTextBacked(type)) {
        shown = StatRegistry::As<StringStat>(stat).Current;
        Preferences::SetString(key, shown);
    } else {
        throw InvalidCastException();
    }
    Registry().Log().Debug(fmt::format("Value {} with Key {} Saved", shown, key), "SaveToPlayerPrefs");
    return shown;
}

void PlayerStats::SaveDirtyStats() {
    for (auto& [key, stat] : Registry().Stats()) {
        if (!stat->IsDirty()) continue;
        const std::string shown = Save(key, *stat);
        // Cleared only after Save has returned, so a holder whose save throws stays marked for a
        // later pass.
        stat->SetIsDirty(false);
        Registry().Log().Debug(fmt::format(" {} stat saved as {}", key, shown), "SaveTimerCoroutine");
    }
}

void PlayerStats::OnApplicationPause(bool paused) {
    if (paused) SaveDirtyStats();
}

void PlayerStats::OnApplicationQuit() {
    SaveDirtyStats();
}

// Saves once before the first wait, so changes made before the routine starts do not sit through a
// whole interval.
engine::Routine PlayerStats::SaveTimerCoroutine() {
    while (true) {
        SaveDirtyStats();
        co_yield engine::WaitForSecondsRealtime{kSaveIntervalSeconds};
    }
}
