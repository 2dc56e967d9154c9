#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace platform {

// The preferences game code reads and writes, forwarded to the installed store. Until a store is
// installed an in-memory one is used, so nothing touches a file unless asked to.
class Preferences {
public:
    // Makes a store current; null puts back a fresh in-memory store.
    static void Install(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) {
        return Store().GetInt64(key, defaultValue);
    }
    static void SetInt64(std::string_view key, std::int64_t value) { Store().SetInt64(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Deletes every key and puts a fresh in-memory store in the installed one's place, so that what
    // the rest of the run writes (the saves on quitting) never reaches it: the next run starts empty.
    static void DeleteAllAndDetach();
};

}  // namespace platform
