/*
 * Keeps steps in a vector of pairs, so lookups scan linearly and insertion order survives. The
 * text form splits the pairs into two parallel arrays, matched again by index on reading.
 */
#include "services/PlayerProgressDictionary.h"

#include <algorithm>

PlayerProgress* PlayerProgressDictionary::Find(std::string_view key) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [key](const auto& entry) { return entry.first == key; });
    // Points into the vector, so a later Add or Remove can invalidate it.
    return found == _entries.end() ? nullptr : &found->second;
}

void PlayerProgressDictionary::Add(std::string key, PlayerProgress progress) {
    // Duplicates are not checked: with a key added twice, Find returns the first entry and Remove
    // erases both.
    _entries.emplace_back(std::move(key), std::move(progress));
}

void PlayerProgressDictionary::Remove(std::string_view key) {
    std::erase_if(_entries, [key](const auto& entry) { return entry.first == key; });
}

std::string PlayerProgressDictionary::ToJsonText() const {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [key, progress] : _entries) {
        keys.push_back(key);
        values.push_back(progress.ToJson());
    }
    return nlohmann::ordered_json{{"m_keys", keys}, {"m_values", values}}.dump();
}

PlayerProgressDictionary PlayerProgressDictionary::FromJsonText(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    const auto& keys = json.at("m_keys");
    const auto& values = json.at("m_values");
    // The loop below indexes both arrays with one counter, so two keys with one value must throw
    // here.
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size())
        throw nlohmann::json::type_error::create(302, "keys and values do not pair up", &json);
    // Filled locally, so a bad element throws without a half-read result reaching the caller.
    PlayerProgressDictionary dictionary;
    for (std::size_t i = 0; i < keys.size(); ++i)
        dictionary.Add(keys[i].get<std::string>(), PlayerProgress::FromJson(values[i]));
    return dictionary;
}
