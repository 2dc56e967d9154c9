#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/PlayerProgress.h"

// Steps by text key in insertion order; stored as {"m_keys": [...], "m_values": [...]}.
class PlayerProgressDictionary {
public:
    // Null when the key is missing.
    PlayerProgress* Find(std::string_view key);
    void Add(std::string key, PlayerProgress progress);
    void Remove(std::string_view key);
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::vector<std::pair<std::string, PlayerProgress>>& Entries() { return _entries; }
    const std::vector<std::pair<std::string, PlayerProgress>>& Entries() const { return _entries; }

    std::string ToJsonText() const;
    // Throws nlohmann::json::exception for text that is not such an object.
    static PlayerProgressDictionary FromJsonText(std::string_view text);

private:
    std::vector<std::pair<std::string, PlayerProgress>> _entries;
};
