/*
 * Checks when the observable dictionary and list raise Changed, what their JSON forms look like,
 * and how long they stay subscribed to models they hold. The event tests are tables of small
 * actions: a new two-entry collection is filled, a ChangeCounter subscribes, the action runs, and
 * the count is compared with the row. The counter has to come after the filling, or the set-up
 * calls would be counted too. The model tests raise PropertyChanged by hand and keep the models
 * alive longer than the collections, so leftover subscriptions can be seen.
 */
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/IObservableModel.h"
#include "core/ObservableDict.h"
#include "core/ObservableList.h"

using nlohmann::json;

namespace {

using Dict = ObservableDict<int, int>;
using List = ObservableList<std::string>;

// Assigning value raises nothing; the tests call Raise on the inherited PropertyChanged
// themselves.
struct Model : IObservableModel {
    int value = 0;
};

// The handler captures this, so a counter must stay where it was built: a copied or moved one
// would still count into the old object. count is declared before subscription, so it is already 0
// when the handler is registered.
template <typename Collection>
struct ChangeCounter {
    explicit ChangeCounter(Collection& collection) : subscription(collection.Changed, [this] { ++count; }) {}
    int count = 0;
    engine::Subscription subscription;
};

// raised is the number of Changed events expected from action alone, and name labels the row when
// a check fails.
template <typename Collection>
struct ChangeCase {
    std::string name;
    std::function<void(Collection&)> action;
    int raised;
};

// Entries go in through Add in list order, so a repeated key would throw here instead of
// overwriting.
Dict MakeDict(std::initializer_list<std::pair<int, int>> entries) {
    Dict dict;
    for (const auto& [key, value] : entries) dict.Add(key, value);
    return dict;
}

// Keeps iteration order, so comparing two results checks the order of the entries as well as their
// content.
std::vector<std::pair<int, int>> Entries(const Dict& dict) {
    std::vector<std::pair<int, int>> entries;
    for (const auto& [key, value] : dict) entries.emplace_back(key, value);
    return entries;
}

}  // namespace

TEST(ObservableDictTest, EachMutationRaisesChangedOnceAndReadsNothing) {
    // Rows start from {1: 10, 2: 20}, so key 3 is new while 7 and 9 are absent. Setting a present
    // key still counts as a change, and clearing raises even when the map is already empty, hence
    // 2 for the double clear.
    const std::vector<ChangeCase<Dict>> cases = {
        {"set new key", [](Dict& d) { d.SetItem(3, 30); }, 1},
        {"set present key", [](Dict& d) { d.SetItem(1, 11); }, 1},
        {"add", [](Dict& d) { d.Add(3, 30); }, 1},
        {"add pair",
         [](Dict& d) {
             d.Add({3, 30});
         },
         1},
        {"remove present", [](Dict& d) { EXPECT_TRUE(d.Remove(1)); }, 1},
        {"remove absent", [](Dict& d) { EXPECT_FALSE(d.Remove(9)); }, 0},
        {"clear, then clear the empty map", [](Dict& d) { d.Clear(), d.Clear(); }, 2},
        {"reads",
         [](Dict& d) {
             int value = 0;
             EXPECT_EQ(d.Count(), 2u);
             EXPECT_EQ(d.Item(2), 20);
             EXPECT_TRUE(d.ContainsKey(1));
             EXPECT_TRUE(d.TryGetValue(2, value));
             EXPECT_EQ(value, 20);
             EXPECT_FALSE(d.TryGetValue(7, value));
             EXPECT_TRUE(d.Contains({1, 10}));
             EXPECT_FALSE(d.Contains({1, 99}));
             EXPECT_EQ(d.Keys(), (std::vector<int>{1, 2}));
             EXPECT_EQ(d.Values(), (std::vector<int>{10, 20}));
             // A missing key throws from Item but only yields false from TryGetValue; neither path
             // raises Changed.
             EXPECT_THROW(d.Item(7), std::out_of_range);
         },
         0},
    };
    for (const auto& c : cases) {
        Dict dict = MakeDict({{1, 10}, {2, 20}});
        ChangeCounter counter(dict);
        c.action(dict);
        EXPECT_EQ(counter.count, c.raised) << c.name;
    }
}

TEST(ObservableDictTest, DuplicateAddFailsWithoutEventOrChange) {
    Dict dict;
    ChangeCounter counter(dict);
    dict.Add(1, 10);
    EXPECT_THROW(dict.Add(1, 99), std::invalid_argument);
    // The one event is from the first Add; the refused Add must fail before it raises or
    // overwrites the 10.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(dict.Item(1), 10);
}

TEST(ObservableDictTest, JsonFormRoundTripsInOrder) {
    const Dict dict = MakeDict({{3, 30}, {1, 10}, {2, 20}});
    const json form = dict;
    // Keys and values are parallel arrays in insertion order, 3, 1, 2, and are not sorted by key.
    EXPECT_EQ(form.dump(), R"({"_keys":[3,1,2],"_values":[30,10,20]})");
    const Dict read = form.get<Dict>();
    EXPECT_EQ(Entries(read), Entries(dict));

    // An empty map still writes both arrays, and that form reads back as an empty map.
    const json empty = Dict();
    EXPECT_EQ(empty.dump(), R"({"_keys":[],"_values":[]})");
    EXPECT_EQ(empty.get<Dict>().Count(), 0u);
}

TEST(ObservableDictTest, ReadingAFormReplacesEntriesSilently) {
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> entries;
    };
    // Keys without a matching value get 0. A repeated key keeps its first position and takes its
    // last value, so 1 ends as 30 ahead of 2. If either array is absent, the old entry {7: 70}
    // stays.
    const std::vector<Case> cases = {
        {R"({"_keys":[1,2,3],"_values":[10]})", {{1, 10}, {2, 0}, {3, 0}}},
        {R"({"_keys":[1,2,1],"_values":[10,20,30]})", {{1, 30}, {2, 20}}},
        {R"({"_keys":[5]})", {{7, 70}}},
        {R"({})", {{7, 70}}},
    };
    for (const auto& c : cases) {
        Dict dict = MakeDict({{7, 70}});
        ChangeCounter counter(dict);
        // get_to fills the existing dictionary, so the counter is still subscribed and would
        // notice an event raised by the read.
        json::parse(c.text).get_to(dict);
        EXPECT_EQ(Entries(dict), c.entries) << c.text;
        EXPECT_EQ(counter.count, 0) << c.text;
    }
    Dict dict;
    // An absent member is tolerated, but a form that is not an object, or a _keys that is not an
    // array, throws.
    EXPECT_THROW(json::parse("[1,2]").get_to(dict), json::exception);
    EXPECT_THROW(json::parse(R"({"_keys":"x","_values":[]})").get_to(dict), json::exception);
}

TEST(ObservableDictTest, CopyKeepsEntriesButNotHandlers) {
    Dict source = MakeDict({{2, 20}, {1, 10}});
    ChangeCounter counter(source);
    Dict copy(source);
    // This changes only the copy: the counter on the source stays at 0 and the source keeps its
    // two entries.
    copy.SetItem(3, 30);
    EXPECT_EQ(Entries(copy), (std::vector<std::pair<int, int>>{{2, 20}, {1, 10}, {3, 30}}));
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(source.Count(), 2u);
}

TEST(ObservableDictTest, FollowsModelValuesWhileTheyAreHeld) {
    auto first = std::make_shared<Model>();
    auto second = std::make_shared<Model>();
    {
        ObservableDict<int, std::shared_ptr<Model>> dict;
        ChangeCounter counter(dict);
        dict.Add(1, first);
        dict.SetItem(2, second);
        // Add and SetItem have brought the counter to 2. Only the model stored through Add passes
        // its event on, which makes 3.
        first->PropertyChanged.Raise();
        second->PropertyChanged.Raise();
        EXPECT_EQ(counter.count, 3) << "add, set and the followed model; a set value is not followed";

        ObservableDict<int, std::shared_ptr<Model>> copy(dict);
        ChangeCounter copyCounter(copy);
        // Removal raises once and drops the dictionary's own subscription, so the next model event
        // leaves counter at 4. The copy holds a separate subscription and counts that event as its
        // first.
        dict.Remove(1);
        first->PropertyChanged.Raise();
        EXPECT_EQ(counter.count, 4) << "only the removal";
        EXPECT_EQ(copyCounter.count, 1) << "the copy follows the model on its own";
    }
    // Both dictionaries are gone here while the models live on, so a handler they failed to remove
    // would show up.
    EXPECT_FALSE(first->PropertyChanged.HasSubscribers());
    EXPECT_FALSE(second->PropertyChanged.HasSubscribers());
}

TEST(ObservableListTest, EachMutationRaisesChangedOnceAndReadsNothing) {
    // Rows start from "a", "b", so index 2 is the first invalid one. A failed removal, by value or
    // by index, raises nothing, while clearing an empty list still raises.
    const std::vector<ChangeCase<List>> cases = {
        {"add", [](List& l) { l.Add("c"); }, 1},
        {"remove present", [](List& l) { EXPECT_TRUE(l.Remove("a")); }, 1},
        {"remove absent", [](List& l) { EXPECT_FALSE(l.Remove("z")); }, 0},
        {"remove at", [](List& l) { l.RemoveAt(1); }, 1},
        {"remove at past the end", [](List& l) { EXPECT_THROW(l.RemoveAt(2), std::out_of_range); }, 0},
        {"set item", [](List& l) { l.SetItem(0, "x"); }, 1},
        {"clear, then clear the empty list", [](List& l) { l.Clear(), l.Clear(); }, 2},
        {"reads",
         [](List& l) {
             EXPECT_EQ(l.Count(), 2u);
             EXPECT_EQ(l.Item(1), "b");
             EXPECT_TRUE(l.Contains("a"));
             EXPECT_FALSE(l.Contains("z"));
             EXPECT_EQ(std::vector<std::string>(l.begin(), l.end()), (std::vector<std::string>{"a", "b"}));
         },
         0},
    };
    for (const auto& c : cases) {
        List list;
        list.Add("a");
        list.Add("b");
        ChangeCounter counter(list);
        c.action(list);
        EXPECT_EQ(counter.count, c.raised) << c.name;
    }
}

TEST(ObservableListTest, ClearEmptiesEqualItems) {
    List list;
    // Several equal items make sure that clearing does not stop at the first match or skip
    // repeats.
    for (const char* item : {"a", "a", "b", "a"}) list.Add(item);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

TEST(ObservableListTest, JsonFormRoundTrips) {
    List list;
    list.Add("b");
    list.Add("a");
    const json form = list;
    EXPECT_EQ(form.dump(), R"({"_list":["b","a"]})");
    const List read = form.get<List>();
    EXPECT_EQ(std::vector<std::string>(read.begin(), read.end()), (std::vector<std::string>{"b", "a"}));
    // A missing _list reads as an empty list, whereas a bare array in place of the object throws.
    EXPECT_EQ(json::parse("{}").get<List>().Count(), 0u);
    EXPECT_THROW(json::parse(R"(["a"])").get<List>(), json::exception);
}

TEST(ObservableListTest, FollowsModelItemsWhileTheyAreHeld) {
    auto kept = std::make_shared<Model>();
    auto removed = std::make_shared<Model>();
    {
        ObservableList<std::shared_ptr<Model>> list;
        list.Add(kept);
        list.Add(removed);
        ChangeCounter counter(list);
        list.Remove(removed);
        removed->PropertyChanged.Raise();
        kept->PropertyChanged.Raise();
        // Removing raises once, the removed model's event is no longer heard, and the kept model's
        // event adds the second.
        EXPECT_EQ(counter.count, 2) << "the removal and the followed item";
        // Checked while the list is still alive, so the handler must go at removal and not merely
        // at destruction.
        EXPECT_FALSE(removed->PropertyChanged.HasSubscribers());
    }
    EXPECT_FALSE(kept->PropertyChanged.HasSubscribers());
}
