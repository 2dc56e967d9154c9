/*
 * Checks the list helpers: random picks with or without a seed and a filter, Invoke, and IndexOf.
 * The seeded and shared-generator tests compute the expected element with an engine::Random in the
 * same state, so they pin the draw and its range and not just that some element came back. Picks
 * that find nothing are checked together with the warning they log.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ListExtensions.h"
#include "engine/HeadlessApp.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {

bool IsEven(const int& value) {
    return value % 2 == 0;
}

TEST(ListExtensionsTest, OneElementListAlwaysGivesThatElement) {
    const std::vector<std::string> list{"only"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ListExtensions::GetRandomElement(list), "only");
        EXPECT_EQ(ListExtensions::GetRandomElement(list, static_cast<std::uint64_t>(i)), "only");
    }
}

TEST(ListExtensionsTest, SeededPickIsOneDrawOfTheSeededGenerator) {
    const std::vector<int> list{10, 11, 12, 13, 14, 15, 16};
    for (std::uint64_t seed : {0ull, 1ull, 7ull, 12345ull, 0xdeadbeefull}) {
        SCOPED_TRACE(seed);
        const auto pick = ListExtensions::GetRandomElement(list, seed);
        EXPECT_EQ(pick, ListExtensions::GetRandomElement(list, seed));
        engine::Random expected(seed);
        // The upper bound is the list size, so the draw has to leave it out to remain a valid
        // index.
        EXPECT_EQ(pick, list[expected.Range(0, static_cast<int>(list.size()))]);
    }
}

TEST(ListExtensionsTest, UnseededPickIsOneDrawOfTheSharedGenerator) {
    const std::vector<int> list{10, 11, 12, 13, 14};
    engine::Random::Shared().Reseed(99);
    const auto pick = ListExtensions::GetRandomElement(list);
    // Reseeding rewinds the shared generator, so the draw below repeats the one GetRandomElement
    // made.
    engine::Random::Shared().Reseed(99);
    EXPECT_EQ(pick, list[engine::Random::Shared().Range(0, 5)]);
}

TEST(ListExtensionsTest, FilteredPickDrawsAmongMatchesOnly) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> evens{2, 4, 6, 8};
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const auto pick = ListExtensions::GetRandomElement(list, seed, IsEven);
        ASSERT_TRUE(pick.has_value());
        engine::Random expected(seed);
        // The draw covers the four matches, not the eight elements, and its result counts through
        // the matches in list order. Drawing from the whole list until an even number came up
        // would not give this element.
        EXPECT_EQ(*pick, evens[expected.Range(0, 4)]);
        const auto shared = ListExtensions::GetRandomElement(list, IsEven);
        ASSERT_TRUE(shared.has_value());
        EXPECT_TRUE(IsEven(*shared));
    }
    // With a single match the result is fixed, whatever the shared generator draws.
    EXPECT_EQ(ListExtensions::GetRandomElement(list, [](const int& v) { return v == 5; }), 5);
}

TEST(ListExtensionsTest, NoPickFailsSoftlyWithWarning) {
    int a = 1, b = 3;
    const std::vector<int> empty;
    const std::vector<int> odds{1, 3, 5};
    const std::vector<int*> pointers{&a, &b};
    struct Case {
        const char* name;
        // Wrapping each call in a function that returns bool lets different list types, overloads
        // and result types share one table.
        std::function<bool()> picksNothing;
        const char* warning;
    };
    const Case cases[] = {
        {"empty", [&] { return !ListExtensions::GetRandomElement(empty).has_value(); }, "the list is empty"},
        {"empty seeded", [&] { return !ListExtensions::GetRandomElement(empty, 3u, IsEven); },
         "the list is empty"},
        {"no match", [&] { return !ListExtensions::GetRandomElement(odds, IsEven); },
         "matches the predicate"},
        {"no match seeded", [&] { return !ListExtensions::GetRandomElement(odds, 3u, IsEven); }, "matches"},
        {"pointer list",
         [&] {
             // A list of pointers reports no pick as a null pointer, where the int lists give an
             // empty optional. The predicate sees 1 and 3, neither above 5.
             return ListExtensions::GetRandomElement(pointers, [](int* const& p) { return *p > 5; }) ==
                    nullptr;
         },
         "matches the predicate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case keeps an earlier case's warning from satisfying this one.
        test::LogCapture log;
        EXPECT_TRUE(c.picksNothing());
        EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, c.warning));
    }
}

TEST(ListExtensionsTest, InvokeCallsInOrderAndReturnsTheList) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    // The callback gets the element by reference, so the multiplication changes the list itself.
    // The value is recorded first, which lets the order of calls be checked against 1, 2, 3.
    std::vector<int>& result = ListExtensions::Invoke(list, [&](int& v) {
        seen.push_back(v);
        v *= 10;
    });
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30}));
}

TEST(ListExtensionsTest, IndexOfFindsIdentityNotEquality) {
    const std::vector<std::string> values{"red", "blue", "red"};
    const std::string equalButDistinct = "red";
    // Elements 0 and 2 hold the same text, so a search by equality would stop at 0. The argument
    // refers to element 2 itself, and its address decides.
    EXPECT_EQ(ListExtensions::IndexOf(values, values[2]), 2);
    EXPECT_EQ(ListExtensions::IndexOf(values, equalButDistinct), -1);
    EXPECT_EQ(ListExtensions::IndexOf(std::vector<std::string>{}, equalButDistinct), -1);

    std::string first = "red", second = "red";
    const std::vector<std::string*> pointers{&first, &second};
    std::string third = "red";
    // For a list of pointers the pointer values are compared, not the strings behind them.
    EXPECT_EQ(ListExtensions::IndexOf(pointers, &second), 1);
    EXPECT_EQ(ListExtensions::IndexOf(pointers, &third), -1);
}

TEST(ListExtensionsTest, IndexOfOnHandlesComparesTheObject) {
    engine::HeadlessApp app;
    // The three objects share a name, so only their identity can tell them apart.
    engine::GameObject& a = app.GetScene().CreateObject("Ball");
    engine::GameObject& b = app.GetScene().CreateObject("Ball");
    engine::GameObject& c = app.GetScene().CreateObject("Ball");
    const std::vector<engine::ObjectRef<engine::GameObject>> balls{&a, &b};
    // A raw pointer can be looked up in a list of handles, and it matches the handle that refers
    // to the same object.
    EXPECT_EQ(ListExtensions::IndexOf(balls, &b), 1);
    EXPECT_EQ(ListExtensions::IndexOf(balls, &c), -1);
    EXPECT_EQ(ListExtensions::GetRandomElement(balls, 5u, [&](const auto& ball) { return ball.Get() == &a; }),
              &a);
}

}  // namespace
