/*
 * Turns a level record into damaged JSON text, with every choice drawn from one seeded generator.
 * Mutate changes the JSON tree one to three times, writes it out as text, and in 15 of 100 cases
 * damages that text as well. Each tree change first collects pointers to all values in the record,
 * then picks one of several kinds of damage. Because all choices share the generator, adding,
 * removing or reordering a Pick call changes what a given seed produces.
 */
#include "LevelRecordMutator.h"

#include <limits>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Where a value sits, so that it can be replaced or removed.
void Collect(Json& value, Json* parent, std::vector<std::pair<Json*, Json*>>& nodes) {
    // A value is listed before its children, so the root is the first entry and the list is never
    // empty. The pointers hold until the tree changes shape, which is why MutateTree collects them
    // anew on each call.
    nodes.emplace_back(&value, parent);
    if (value.is_structured())
        for (Json& child : value) Collect(child, &value, nodes);
}

}  // namespace

std::size_t LevelRecordMutator::Pick(std::size_t count) {
    // A count of zero gives 0 without drawing a number; the guard keeps count - 1 from wrapping
    // round to the largest size.
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
}

std::string LevelRecordMutator::Mutate(Json record) {
    const std::size_t mutations = 1 + Pick(3);
    for (std::size_t i = 0; i < mutations; ++i) MutateTree(record);
    std::string text = record.dump();
    // Text damage comes after dump because it can put in bytes that are not valid UTF-8, and dump
    // throws on those by default.
    if (Pick(100) < 15) text = MutateText(std::move(text));
    return text;
}

void LevelRecordMutator::MutateTree(Json& root) {
    std::vector<std::pair<Json*, Json*>> nodes;
    Collect(root, nullptr, nodes);
    std::vector<std::pair<Json*, Json*>> numbers;
    for (const auto& node : nodes)
        if (node.first->is_number()) numbers.push_back(node);
    // Drawn before the kind of damage is known, so the draw is spent even where the case below
    // works on numbers or quests instead.
    auto [value, parent] = nodes[Pick(nodes.size())];
    switch (Pick(12)) {
        case 0:
        case 1:
        case 2:
            // Counts, enumerations and ids at and past their edges.
            if (!numbers.empty()) *numbers[Pick(numbers.size())].first = EdgeNumber();
            break;
        case 3:
        case 4:
            // Gives small whole numbers from -3 to 20.
            if (!numbers.empty()) *numbers[Pick(numbers.size())].first = static_cast<int>(Pick(24)) - 3;
            break;
        case 5:
            // Quests one match from done, so that the win bonus runs with whatever else changed.
            for (const auto& node : nodes) {
                Json& quest = *node.first;
                // Only a number is overwritten: a value with children would leave nodes behind it dangling.
                if (!quest.is_object() || !quest.contains("Current") || !quest["Current"].is_number() ||
                    !quest.contains("Required") || !quest["Required"].is_number_integer())
                    continue;
                const std::int64_t required = quest["Required"].get<std::int64_t>();
                // With 10 required, Current becomes 9. A requirement of zero or less has no count
                // just below it to set and is left alone.
                if (required > 0) quest["Current"] = required - 1;
            }
            break;
        case 6:
            *value = OtherType();
            break;
        case 7:
            // The value is found in its parent by address, since equal values may occur twice. The
            // root has no parent and stays. Each loop must stop right after the erase, which
            // invalidates its iterator and shifts later entries.
            if (parent && parent->is_object()) {
                for (auto it = parent->begin(); it != parent->end(); ++it)
                    if (&*it == value) {
                        parent->erase(it);
                        break;
                    }
            } else if (parent && parent->is_array()) {
                for (std::size_t i = 0; i < parent->size(); ++i)
                    if (&(*parent)[i] == value) {
                        parent->erase(i);
                        break;
                    }
            }
            break;
        case 8:
        case 9:
            // A list grown past its bounds: an entry repeated.
            if (value->is_array() && !value->empty()) {
                // The entry is copied out first: push_back may move the array's storage, and a
                // reference into it would dangle.
                const Json entry = (*value)[Pick(value->size())];
                const std::size_t copies = std::vector<std::size_t>{1, 2, 4, 18, 40}[Pick(5)];
                for (std::size_t i = 0; i < copies; ++i) value->push_back(entry);
            }
            break;
        default: {
            // A part of the record grafted where another one stood.
            const Json graft = *nodes[Pick(nodes.size())].first;
            *value = graft;
            break;
        }
    }
}

std::string LevelRecordMutator::MutateText(std::string text) {
    if (text.empty()) return text;
    // The position lies before the last character's end, so a cut at it always shortens the text
    // and can leave nothing.
    const std::size_t at = Pick(text.size());
    switch (Pick(4)) {
        case 0:
            return text.substr(0, at);
        case 1: {
            static const char kGarbage[] = "\"{}[],:0-e.\\ \x01\xff";
            // The - 1 leaves out the string literal's closing zero byte.
            text[at] = kGarbage[Pick(sizeof kGarbage - 1)];
            return text;
        }
        case 2: {
            // A number no real or integer holds.
            const std::size_t colon = text.find(':', at);
            if (colon == std::string::npos) return text;
            // The old value is taken to run up to the next comma or closing bracket. In
            // {"A":5,"B":1} with a start at 0, the colon is at 4 and the end at 6, which gives
            // {"A":1e999,"B":1}.
            const std::size_t end = text.find_first_of(",}]", colon);
            static const char* const kNumbers[] = {"1e999", "-1e400", "123456789012345678901234567890",
                                                   "1e-999"};
            return text.substr(0, colon + 1) + kNumbers[Pick(4)] +
                   text.substr(end == std::string::npos ? text.size() : end);
        }
        default:
            // The second position is independent of the first, so a span is dropped or repeated:
            // "abcdef" with 2 and 4 gives "abef", with 4 and 2 it gives "abcdcdef".
            return text.substr(0, at) + text.substr(Pick(text.size()));
    }
}

Json LevelRecordMutator::EdgeNumber() {
    using I32 = std::numeric_limits<std::int32_t>;
    using I64 = std::numeric_limits<std::int64_t>;
    // In each list below, the number given to Pick must equal the number of entries: a smaller one
    // leaves entries unused, a larger one reads past the end.
    switch (Pick(5)) {
        case 0:
            // The 32-bit limits are widened before 1 is added or taken away, since the step would
            // overflow in 32 bits.
            return std::vector<std::int64_t>{I32::max(),
                                             I32::min(),
                                             std::int64_t{I32::max()} + 1,
                                             std::int64_t{I32::min()} - 1,
                                             I64::max(),
                                             I64::min(),
                                             2000000000,
                                             4294967295}[Pick(8)];
        case 1:
            // The largest unsigned value or the one below it; neither fits a signed 64-bit
            // integer.
            return std::numeric_limits<std::uint64_t>::max() - Pick(2);
        case 2:
            return std::vector<double>{0.5, 1.5, -0.0, 1e308, -1e308, 3.4e38, 2.5e9}[Pick(7)];
        default:
            // Around the limits of a level record.
            return std::vector<int>{0,   1,   -1,   2,    3,      9,      14,      15,     19,
                                    20,  21,  40,   199,  200,    201,    599,     600,    601,
                                    998, 999, 1000, 4096, 100000, 999999, 1000000, 1000001}[Pick(26)];
    }
}

Json LevelRecordMutator::OtherType() {
    switch (Pick(6)) {
        case 0:
            return nullptr;
        case 1:
            return Pick(2) == 0;
        case 2:
            return "";
        case 3:
            return "not a value";
        case 4:
            // The empty array and object also drop whatever children the replaced value had.
            return Json::array();
        default:
            return Json::object();
    }
}
