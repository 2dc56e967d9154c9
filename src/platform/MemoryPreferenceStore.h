#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/PreferenceStore.h"

namespace platform {

// Keeps preferences for the life of the process: tests, headless runs, and the fallback when no file
// can be opened.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { _values.clear(); }
    std::optional<PreferenceValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const PreferenceValue& value) override;

private:
    std::map<std::string, PreferenceValue, std::less<>> _values;
};

}  // namespace platform
