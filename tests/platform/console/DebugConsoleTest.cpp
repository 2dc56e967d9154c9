/*
 * Tests how the debug console gathers options from containers and how a single option is read,
 * written and run. Sheet hands over a fixed list of options, and the tests look at the outcome
 * through Listing and Find. The console is reached through static functions and takes containers
 * by reference, so a Sheet has to live while the console uses it.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/DebugConsole.h"
#include "platform/console/DebugOptionContainer.h"

namespace {

using platform::DebugConsole;
using platform::DebugOption;
using platform::DebugValue;

// Options as given, over values of its own.
class Sheet : public platform::DebugOptionContainer {
public:
    explicit Sheet(std::vector<DebugOption> options) : _options(std::move(options)) {}
    std::vector<DebugOption> Options() override { return _options; }

private:
    std::vector<DebugOption> _options;
};

std::vector<std::string> Names(const platform::DebugCategory& category) {
    std::vector<std::string> names;
    for (const DebugOption& option : category.options) names.push_back(option.DisplayName());
    return names;
}

// An action that does nothing, for tests that look only at names and order; the default priority
// is 0.
DebugOption Button(const std::string& category, const std::string& name, int priority = 0) {
    return DebugOption::Action(
        category, name, [] {}, priority);
}

TEST(DebugConsole, ListsCategoriesInTheOrderTheyCameAndOptionsByAscendingPriority) {
    // The "Ads" priorities are 6, 0, -1 and 0, which sort to early, plain, also plain, late. The
    // two with priority 0 keep the order they were given in.
    Sheet first({Button("Ads", "late", 6), Button("Ads", "plain"), Button("Data", "wipe"),
                 Button("Ads", "early", -1), Button("Ads", "also plain")});
    // "Data" already exists, so "more" joins it after "wipe" (2 after 0) and only "Misc" adds a
    // category.
    Sheet second({Button("Misc", "other"), Button("Data", "more", 2)});
    DebugConsole::AddOptionContainer(first);
    DebugConsole::AddOptionContainer(second);
    // Adding the same container again must change nothing: "Ads" still lists four names, not
    // eight.
    DebugConsole::AddOptionContainer(first);

    const std::vector<platform::DebugCategory>& listing = DebugConsole::Listing();
    ASSERT_EQ(listing.size(), 3u);
    EXPECT_EQ(listing[0].name, "Ads");
    EXPECT_EQ(Names(listing[0]), (std::vector<std::string>{"early", "plain", "also plain", "late"}));
    EXPECT_EQ(listing[1].name, "Data");
    EXPECT_EQ(Names(listing[1]), (std::vector<std::string>{"wipe", "more"}));
    EXPECT_EQ(listing[2].name, "Misc");
    EXPECT_TRUE(DebugConsole::HasOptionContainer(second));
    EXPECT_FALSE(DebugConsole::Find("missing"));
}

TEST(DebugConsole, FieldsTakeOnlyValuesOfTheirKindAndActionsOnlyRun) {
    int count = 3;
    float seconds = 1.5f;
    bool on = false;
    int pressed = 0;
    // The options read and write the local variables by reference, so the checks at the end can
    // see what each write did.
    Sheet sheet({DebugOption::Int(
                     "Values", "count", [&] { return count; }, [&](int v) { count = v; }),
                 DebugOption::Float(
                     "Values", "seconds", [&] { return seconds; }, [&](float v) { seconds = v; }),
                 DebugOption::YesNo(
                     "Values", "on", [&] { return on; }, [&](bool v) { on = v; }),
                 DebugOption::Action("Values", "press", [&] { ++pressed; })});
    DebugConsole::AddOptionContainer(sheet);

    // The result of Find is dereferenced unchecked, so the name must belong to a registered
    // option.
    const auto option = [](const char* name) { return *DebugConsole::Find(name); };
    EXPECT_EQ(option("count").Read(), DebugValue(3));
    EXPECT_TRUE(option("count").Write(8));
    // A float is refused even when it is a whole number; nothing is converted, and count stays 8.
    EXPECT_FALSE(option("count").Write(2.0f));
    EXPECT_FALSE(option("count").Invoke());
    EXPECT_TRUE(option("seconds").Write(0.25f));
    EXPECT_FALSE(option("seconds").Write(true));
    EXPECT_TRUE(option("on").Write(true));
    EXPECT_FALSE(option("press").Write(1));
    // An action has no value, so Read gives an empty result.
    EXPECT_FALSE(option("press").Read());
    EXPECT_TRUE(option("press").Invoke());
    EXPECT_EQ(count, 8);
    // 0.25 has an exact binary form, so comparing with == is reliable here.
    EXPECT_EQ(seconds, 0.25f);
    EXPECT_TRUE(on);
    // Exactly one press shows that the refused write did not run the action.
    EXPECT_EQ(pressed, 1);
}

}  // namespace
