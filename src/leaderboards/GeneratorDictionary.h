#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Word lists keyed by word length; the keys keep the order in which they were added.
class GeneratorDictionary {
public:
    GeneratorDictionary(std::initializer_list<std::pair<int, std::vector<std::string>>> entries)
        : _entries(entries) {}

    std::size_t Count() const { return _entries.size(); }
    std::vector<int> Keys() const;
    // The words of the key at this position in key order.
    const std::vector<std::string>& EntriesAt(std::size_t index) const { return _entries.at(index).second; }
    // The words of this key; throws std::out_of_range for a key the dictionary lacks.
    const std::vector<std::string>& Entries(int key) const;

private:
    std::vector<std::pair<int, std::vector<std::string>>> _entries;
};
