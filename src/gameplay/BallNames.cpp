/*
 * Maps enumeration values to fixed names and back through one constant table per type. Name goes
 * through Lookup, which throws on an unknown value, while TryParse goes through Parse, which
 * reports an unknown text by returning false. BallContent and BallObjectFactory both build
 * resource paths from these names, so a changed name moves the registered path and the requested
 * one together.
 */
#include "gameplay/BallNames.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace {

// N has to equal the number of rows. Too small does not compile; too large leaves extra rows with
// value 0 and an empty name, and an empty text would then parse as a member.
template <typename E, size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// Rows are matched by value, not by position, so their order is free and the values may have gaps.
constexpr NameTable<BallId, 9> kBallIds{{{BallId::Empty, "Empty"},
                                         {BallId::Yellow, "Yellow"},
                                         {BallId::Green, "Green"},
                                         {BallId::Blue, "Blue"},
                                         {BallId::Orange, "Orange"},
                                         {BallId::Dynamite, "Dynamite"},
                                         {BallId::Disco, "Disco"},
                                         {BallId::Bomb, "Bomb"},
                                         {BallId::Rainbow, "Rainbow"}}};

constexpr NameTable<BallSpecialty, 5> kSpecialties{{{BallSpecialty::None, "None"},
                                                    {BallSpecialty::Dynamite, "Dynamite"},
                                                    {BallSpecialty::Disco, "Disco"},
                                                    {BallSpecialty::Bomb, "Bomb"},
                                                    {BallSpecialty::Rainbow, "Rainbow"}}};

// None is a row like the others: parsing "none" succeeds, so a true result does not by itself mean
// that a ball has a modifier.
constexpr NameTable<BallModifier, 4> kModifiers{{{BallModifier::None, "None"},
                                                 {BallModifier::IceBall, "IceBall"},
                                                 {BallModifier::LockedBall, "LockedBall"},
                                                 {BallModifier::EditorBall, "EditorBall"}}};

constexpr NameTable<QuestId, 4> kQuests{{{QuestId::MergeBalls, "MergeBalls"},
                                         {QuestId::MergeBallsOfType, "MergeBallsOfType"},
                                         {QuestId::MergeBallWithModifier, "MergeBallWithModifier"},
                                         {QuestId::DestroySpecial, "DestroySpecial"}}};

// Needs a row for every set that BallContent::Register walks through, because the set's name is
// part of its paths.
constexpr NameTable<BallSetID, 15> kSets{{{BallSetID::Colored, "Colored"},
                                          {BallSetID::Emoji, "Emoji"},
                                          {BallSetID::Animal, "Animal"},
                                          {BallSetID::Transport, "Transport"},
                                          {BallSetID::Gems, "Gems"},
                                          {BallSetID::Dessert, "Dessert"},
                                          {BallSetID::Donut, "Donut"},
                                          {BallSetID::Cupcake, "Cupcake"},
                                          {BallSetID::Fruit, "Fruit"},
                                          {BallSetID::FruitFace, "FruitFace"},
                                          {BallSetID::Shield, "Shield"},
                                          {BallSetID::FarmAnimals, "FarmAnimals"},
                                          {BallSetID::Mixed, "Mixed"},
                                          {BallSetID::SportBalls, "SportBalls"},
                                          {BallSetID::Hat, "Hat"}}};

// The returned view points at a string literal in the table, so callers may keep it for as long as
// the program runs.
template <typename E, size_t N>
std::string_view Lookup(const NameTable<E, N>& table, E value, std::string_view what) {
    for (const auto& [member, name] : table)
        if (member == value) return name;
    // A number cast to the type without being a member ends here: 9 as a BallId gives "Unknown
    // BallId value: 9". The cast to an integer is needed because fmt does not format a scoped
    // enumeration by itself.
    throw std::out_of_range(fmt::format("Unknown {} value: {}", what, static_cast<long long>(value)));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are also what makes indexing b with a's positions valid below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds only the letters A to Z, independent of the locale: 'G' is 71, and 71 - 65 + 97 is
        // 103, 'g'. Other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The whole text has to match: "green" gives Green, while "green " with a trailing space or the
// number "2" gives false. On false, value keeps what the caller had in it.
template <typename E, size_t N>
bool Parse(const NameTable<E, N>& table, std::string_view text, E& value) {
    for (const auto& [member, name] : table) {
        if (EqualsIgnoringCase(name, text)) {
            value = member;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string_view BallNames::Name(BallId id) {
    return Lookup(kBallIds, id, "BallId");
}
std::string_view BallNames::Name(BallSpecialty specialty) {
    return Lookup(kSpecialties, specialty, "BallSpecialty");
}
std::string_view BallNames::Name(BallModifier modifier) {
    return Lookup(kModifiers, modifier, "BallModifier");
}
std::string_view BallNames::Name(QuestId quest) {
    return Lookup(kQuests, quest, "QuestId");
}
std::string_view BallNames::Name(BallSetID set) {
    return Lookup(kSets, set, "BallSetID");
}

bool BallNames::TryParse(std::string_view text, BallId& id) {
    return Parse(kBallIds, text, id);
}
bool BallNames::TryParse(std::string_view text, BallModifier& modifier) {
    return Parse(kModifiers, text, modifier);
}
bool BallNames::TryParse(std::string_view text, QuestId& quest) {
    return Parse(kQuests, text, quest);
}
