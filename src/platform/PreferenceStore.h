#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One stored value; the alternative is the value's kind.
using PreferenceValue = std::variant<int, float, std::string, std::int64_t>;

// A key-value store for player settings and progress. Each key holds one value of one kind: a getter
// of another kind returns its default, and a setter of another kind replaces the value.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value) { Write(key, PreferenceValue(value)); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value) { Write(key, PreferenceValue(value)); }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value) {
        Write(key, PreferenceValue(std::string(value)));
    }
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    void SetInt64(std::string_view key, std::int64_t value) { Write(key, PreferenceValue(value)); }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The stored value of any kind; the typed getters and setters above are built on these.
    virtual std::optional<PreferenceValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const PreferenceValue& value) = 0;
};

}  // namespace platform
