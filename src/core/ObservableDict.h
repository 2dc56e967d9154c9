#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/ModelFollower.h"
#include "engine/Event.h"

// A map in insertion order that raises Changed once after every mutation. Its JSON form is
// {"_keys": [...], "_values": [...]}, the i-th value belonging to the i-th key.
template <typename K, typename V>
class ObservableDict {
public:
    using Map = nlohmann::ordered_map<K, V>;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    engine::Event<> Changed;

    ObservableDict() = default;
    // Copies the entries and follows the model values; the copy starts without handlers.
    ObservableDict(const ObservableDict& other) { CopyEntries(other); }
    // Replaces the entries without an event; the handlers stay.
    ObservableDict& operator=(const ObservableDict& other) {
        if (this != &other) {
            _followers.UnfollowAll();
            _dict.clear();
            CopyEntries(other);
        }
        return *this;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_dict.size());
        for (const auto& entry : _dict) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(_dict.size());
        for (const auto& entry : _dict) values.push_back(entry.second);
        return values;
    }
    std::size_t Count() const { return _dict.size(); }
    // Throws std::out_of_range for a missing key.
    const V& Item(const K& key) const { return _dict.at(key); }
    bool ContainsKey(const K& key) const { return _dict.find(key) != _dict.end(); }
    bool TryGetValue(const K& key, V& value) const {
        const auto found = _dict.find(key);
        if (found == _dict.end()) return false;
        value = found->second;
        return true;
    }
    bool Contains(const value_type& item) const {
        const auto found = _dict.find(item.first);
        return found != _dict.end() && found->second == item.second;
    }
    const_iterator begin() const { return _dict.begin(); }
    const_iterator end() const { return _dict.end(); }

    // Adds or replaces; the new value is not followed and the old one stays followed.
    void SetItem(const K& key, V value) {
        _dict[key] = std::move(value);
        Changed.Raise();
    }

    // Throws std::invalid_argument for a key already present, without an event.
    void Add(const K& key, V value) {
        const auto [entry, added] = _dict.emplace(key, std::move(value));
        if (!added) throw std::invalid_argument("An entry with the same key is already in the dictionary.");
        Changed.Raise();
        _followers.Follow(entry->second);
    }
    void Add(const value_type& item) { Add(item.first, item.second); }

    bool Remove(const K& key) {
        const auto found = _dict.find(key);
        if (found == _dict.end()) return false;
        _followers.Unfollow(found->second);
        _dict.erase(found);
        Changed.Raise();
        return true;
    }

    // Raises Changed also when the map was already empty.
    void Clear() {
        _followers.UnfollowAll();
        _dict.clear();
        Changed.Raise();
    }

    friend void to_json(nlohmann::json& json, const ObservableDict& dict) {
        nlohmann::json keys = nlohmann::json::array();
        nlohmann::json values = nlohmann::json::array();
        for (const auto& [key, value] : dict._dict) {
            keys.push_back(key);
            values.push_back(value);
        }
        json = {{"_keys", std::move(keys)}, {"_values", std::move(values)}};
    }

    // Only a form with both arrays replaces the entries: a key without a value gets the default
    // value, and a repeated key keeps its later value. Raises nothing and follows nothing.
    friend void from_json(const nlohmann::json& json, ObservableDict& dict) {
        const nlohmann::json keys = json.value("_keys", nlohmann::json());
        const nlohmann::json values = json.value("_values", nlohmann::json());
        if (keys.is_null() || values.is_null()) return;
        const auto readKeys = keys.get<std::vector<K>>();
        auto readValues = values.get<std::vector<V>>();
        dict._dict.clear();
        for (std::size_t i = 0; i < readKeys.size(); ++i) {
            dict._dict[readKeys[i]] = i < readValues.size() ? std::move(readValues[i]) : V{};
        }
    }

private:
    void CopyEntries(const ObservableDict& other) {
        for (const auto& [key, value] : other._dict) {
            _dict.emplace(key, V(value));
            _followers.Follow(value);
        }
    }

    Map _dict;
    ModelFollower _followers{[this] { Changed.Raise(); }};
};
