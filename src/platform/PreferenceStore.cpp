/*
 * Builds the typed getters on the virtual Read: each unwraps the stored variant or hands back the
 * caller's default.
 */
#include "platform/PreferenceStore.h"

namespace platform {
namespace {

template <typename T>
T ValueOr(const std::optional<PreferenceValue>& value, T defaultValue) {
    if (value) {
        // The kind must match exactly, with no conversion: a key written by SetInt(5) and read by
        // GetInt64 gives the default, not 5.
        if (const T* stored = std::get_if<T>(&*value)) return *stored;
    }
    return defaultValue;
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return ValueOr(Read(key), defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr(Read(key), defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ValueOr(Read(key), std::string(defaultValue));
}

std::int64_t PreferenceStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    return ValueOr(Read(key), defaultValue);
}

}  // namespace platform
