/*
 * Finds a word list by a linear scan in insertion order, so for a key that was added twice Entries
 * returns the first list.
 */
#include "leaderboards/GeneratorDictionary.h"

#include <stdexcept>

std::vector<int> GeneratorDictionary::Keys() const {
    std::vector<int> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

const std::vector<std::string>& GeneratorDictionary::Entries(int key) const {
    for (const auto& entry : _entries) {
        if (entry.first == key) return entry.second;
    }
    throw std::out_of_range("No words of length " + std::to_string(key));
}
