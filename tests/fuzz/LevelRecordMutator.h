#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

// Seeded mutations of a level record's JSON text: values swapped for edge values and values of
// other types, keys and entries dropped or repeated, parts grafted elsewhere, and now and then the
// text itself cut or garbled. One seed always gives the same mutations.
class LevelRecordMutator {
public:
    explicit LevelRecordMutator(std::uint64_t seed) : _random(seed) {}

    // A uniform pick in [0, count).
    std::size_t Pick(std::size_t count);
    // The record as text after one to four mutations.
    std::string Mutate(nlohmann::ordered_json record);

private:
    void MutateTree(nlohmann::ordered_json& root);
    std::string MutateText(std::string text);
    nlohmann::ordered_json EdgeNumber();
    nlohmann::ordered_json OtherType();

    std::mt19937_64 _random;
};
