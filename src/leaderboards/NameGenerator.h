#pragma once

#include <string>

#include "leaderboards/GeneratorDictionary.h"
#include "leaderboards/SeededRandom.h"

// The default leaderboard name: two words by length, sometimes a two-digit number, repeatable for
// a seed and shorter than the given limit.
class NameGenerator {
public:
    static std::string GenerateName(int maxLength, int seed);

private:
    static std::string GetRandomAdjective(SeededRandom& rand);
    // A word shorter than length; empty when no word is that short.
    static std::string GetRandomNounOfLength(int length, SeededRandom& rand);
    static const std::vector<std::string>& GetEntries(int index, const GeneratorDictionary& dictionary);

    static GeneratorDictionary Words();

    // Two tables of the same words: first words are drawn from one, second words from the other.
    static const GeneratorDictionary _adjectives;
    static const GeneratorDictionary _nouns;
};
