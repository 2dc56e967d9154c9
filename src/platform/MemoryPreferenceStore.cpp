/*
 * Keeps values in a map whose transparent comparison lets a string_view be looked up without
 * building a string.
 */
#include "platform/MemoryPreferenceStore.h"

namespace platform {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    if (auto found = _values.find(key); found != _values.end()) _values.erase(found);
}

std::optional<PreferenceValue> MemoryPreferenceStore::Read(std::string_view key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    // A copy is returned, so later writes do not change it.
    return found->second;
}

void MemoryPreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    // Replacing in place allocates no new key; a string is built just for a key not yet stored.
    if (auto found = _values.find(key); found != _values.end()) {
        found->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
}

}  // namespace platform
