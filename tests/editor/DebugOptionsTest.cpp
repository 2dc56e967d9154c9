/*
 * Tests the debug options sheet through the console that lists it: an option is looked up by its
 * display name, then read, written or invoked, and the effect is checked at the owner of the
 * value. The sheet, the console and most owners are static, so the tests share them by name and
 * not through objects of their own. Plain tests cover the listing, the fields and the clearing of
 * preferences. Two fixtures add what the other actions need, an ad scene for the banner and a
 * loopback server with a logged-in player for the score and the AB test update.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "editor/DebugOptions.h"
#include "engine/Application.h"
#include "engine/HeadlessApp.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/LeaderboardServerScene.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"
#include "platform/console/DebugConsole.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmControllerBase.h"

namespace {

using platform::DebugConsole;
using platform::DebugOption;
using platform::DebugOptionKind;
using platform::DebugValue;

// The sheet's option of that display name, as the console lists it.
DebugOption Option(const std::string& name) {
    // Done on each lookup, so a test can use an option without loading a scene first.
    DebugConsole::AddOptionContainer(DebugOptions::Current());
    const std::optional<DebugOption> option = DebugConsole::Find(name);
    // An unknown name ends the test with that name in the message, instead of reading an empty
    // optional.
    if (!option) throw std::invalid_argument("no option " + name);
    return *option;
}

const char* KindName(DebugOptionKind kind) {
    // Has no default case, so a compiler can warn when a kind is added; the question mark is for a
    // value outside the enumeration.
    switch (kind) {
        case DebugOptionKind::Int:
            return "int";
        case DebugOptionKind::Float:
            return "float";
        case DebugOptionKind::YesNo:
            return "yes/no";
        case DebugOptionKind::Action:
            return "action";
    }
    return "?";
}

TEST(DebugOptions, TheFirstSceneLoadListsEveryOptionOnceByCategoryInTheSheetsOrder) {
    engine::HeadlessApp app;
    // Only sets up the hook. The sheet reaches the console with the first scene load, which the
    // checks before and after that load show.
    DebugOptions::RegisterLoadHook();
    EXPECT_FALSE(DebugConsole::HasOptionContainer(DebugOptions::Current()));
    app.GetEngine().LoadScene([](engine::Scene&) {});
    EXPECT_TRUE(DebugConsole::HasOptionContainer(DebugOptions::Current()));
    // Registering and loading a second time must not list anything twice.
    DebugOptions::RegisterLoadHook();
    app.GetEngine().LoadScene([](engine::Scene&) {});

    // Each entry is the category, a slash, the display name and the kind. The order is part of the
    // expectation, for the categories and for the options within them.
    const std::vector<std::string> expected = {"Leaderboard/IncreaseAmount int",
                                               "Leaderboard/Increase Score action",
                                               "Data/ClearPlayerPrefs action",
                                               "OstGm/ABTestId int",
                                               "OstGm/ABTestGroup int",
                                               "OstGm/Update AbTest action",
                                               "Ads/ToggleBannerVisibility yes/no",
                                               "Ads/StartBanner action",
                                               "Ads/StartInterstitial action",
                                               "Ads/StartRewarded action",
                                               "BonusCounts/UndoFreeUsage int",
                                               "BonusCounts/PopOneFreeUsage int",
                                               "BonusCounts/RainbowBallFreeUsage int",
                                               "Baloon/BaloonMovementDuration float",
                                               "Baloon/BaloonSpawnInterval float",
                                               "Misc/ToggleDebugText action",
                                               "Misc/StartInfiniteEnergy action",
                                               "Project Settings/ForceCustomBuildNumberUsage yes/no",
                                               "Project Settings/CustomBuildNumber float"};
    std::vector<std::string> listed;
    // Flattens the listing into the same form, so one comparison finds a missing, repeated,
    // misplaced or wrongly typed option.
    for (const platform::DebugCategory& category : DebugConsole::Listing())
        for (const DebugOption& option : category.options)
            listed.push_back(category.name + "/" + option.DisplayName() + " " + KindName(option.Kind()));
    EXPECT_EQ(listed, expected);
}

TEST(DebugOptions, EachFieldReadsAndWritesTheValueOfItsOwner) {
    // The two AB test fields live in this config; without one they read 0 and drop what is
    // written.
    OstGm::SetConfig(std::make_unique<OstGmConfig>(77, "key"));
    // Reaches each value by two routes, the option under test and the owner's own accessors, so an
    // option wired to the wrong owner is caught.
    struct Field {
        const char* name;
        std::function<DebugValue()> owner;
        std::function<void(const DebugValue&)> setOwner;
        // The two values of a field must differ, or a write that does nothing would pass. They
        // must also have the type the setter unpacks, since std::get throws on any other.
        DebugValue first, second;
    };
    const std::vector<Field> fields = {
        {"IncreaseAmount", [] { return DebugValue(DebugOptions::Current().IncreaseAmount()); },
         [](const DebugValue& v) { DebugOptions::Current().SetIncreaseAmount(std::get<int>(v)); }, 3, 40},
        {"ABTestId", [] { return DebugValue(OstGm::Config()->AbTestId); },
         [](const DebugValue& v) { OstGm::Config()->AbTestId = std::get<int>(v); }, 7, 9},
        {"ABTestGroup", [] { return DebugValue(OstGm::Config()->AbTestGroup); },
         [](const DebugValue& v) { OstGm::Config()->AbTestGroup = std::get<int>(v); }, 2, 5},
        {"UndoFreeUsage", [] { return DebugValue(PlayerData::UndoFreeUsages()); },
         [](const DebugValue& v) { PlayerData::SetUndoFreeUsages(std::get<int>(v)); }, 1, 5},
        {"PopOneFreeUsage", [] { return DebugValue(PlayerData::PopOneFreeUsages()); },
         [](const DebugValue& v) { PlayerData::SetPopOneFreeUsages(std::get<int>(v)); }, 2, 0},
        {"RainbowBallFreeUsage", [] { return DebugValue(PlayerData::RainbowBallFreeUsages()); },
         [](const DebugValue& v) { PlayerData::SetRainbowBallFreeUsages(std::get<int>(v)); }, 4, 11},
        {"BaloonMovementDuration", [] { return DebugValue(GameConfig::Instance().BaloonMovementDuration()); },
         [](const DebugValue& v) { GameConfig::Instance().SetBaloonMovementDuration(std::get<float>(v)); },
         12.5f, 4.0f},
        {"BaloonSpawnInterval", [] { return DebugValue(GameConfig::Instance().BaloonSpawnInterval()); },
         [](const DebugValue& v) { GameConfig::Instance().SetBaloonSpawnInterval(std::get<float>(v)); },
         45.0f, 0.5f},
        {"ForceCustomBuildNumberUsage",
         [] { return DebugValue(OstGmControllerBase::IsCustomBuildNumberUsageForced()); },
         [](const DebugValue& v) {
             OstGmControllerBase::SetIsCustomBuildNumberUsageForced(std::get<bool>(v));
         },
         true, false},
        {"CustomBuildNumber", [] { return DebugValue(OstGmControllerBase::CustomBuildNumber()); },
         [](const DebugValue& v) { OstGmControllerBase::SetCustomBuildNumber(std::get<float>(v)); }, 1.25f,
         310.5f},
    };
    for (const Field& field : fields) {
        // Looked up before the owner changes, so the read below proves that the option fetches the
        // current value and not one stored at lookup.
        const DebugOption option = Option(field.name);
        // For ABTestId the owner is set to 7 and the option must read 7; then the option writes 9
        // and the owner must hold 9. That covers both directions.
        field.setOwner(field.first);
        EXPECT_EQ(option.Read(), field.first) << field.name;
        EXPECT_TRUE(option.Write(field.second)) << field.name;
        EXPECT_EQ(field.owner(), field.second) << field.name;
    }
}

TEST(DebugOptions, ABTestFieldsReadZeroAndWriteNothingBeforeTheClientIsSetUp) {
    // The config is static, so this stops the test if one is already set, where the zeros below
    // would prove nothing.
    ASSERT_EQ(OstGm::Config(), nullptr);
    EXPECT_EQ(Option("ABTestId").Read(), DebugValue(0));
    // The write is accepted although there is nowhere to put the value, so true does not mean it
    // was stored: the read after it still gives 0.
    EXPECT_TRUE(Option("ABTestGroup").Write(3));
    EXPECT_EQ(Option("ABTestGroup").Read(), DebugValue(0));
}

TEST(DebugOptions, TheDebugTextToggleAndTheChangeNotificationsAreTheSheetsOwn) {
    DebugOptions& sheet = DebugOptions::Current();
    // Invoked twice, which shows that the action flips the flag and leaves the shared sheet as it
    // was.
    EXPECT_TRUE(Option("ToggleDebugText").Invoke());
    EXPECT_TRUE(sheet.ShowLevelText);
    EXPECT_TRUE(Option("ToggleDebugText").Invoke());
    EXPECT_FALSE(sheet.ShowLevelText);

    // Both listeners write to one list, so their order is checked too.
    std::vector<std::string> changes;
    engine::Subscription own(sheet.PropertyChanged, [&](const DebugOptions& sender, const std::string& name) {
        EXPECT_EQ(&sender, &sheet);
        changes.push_back("sheet " + name);
    });
    engine::Subscription console(sheet.OptionChanged,
                                 [&](const std::string& name) { changes.push_back("console " + name); });
    // One call raises both events, the sheet's own with the sender first and then the console's,
    // which carries just the name.
    sheet.OnPropertyChanged("IncreaseAmount");
    EXPECT_EQ(changes, (std::vector<std::string>{"sheet IncreaseAmount", "console IncreaseAmount"}));
}

TEST(DebugOptions, ClearPlayerPrefsEmptiesTheStoreForTheNextRunAndQuits) {
    test::TempFolder folder;
    const auto file = folder / "preferences.db";
    // A store on a real file, so that a second store opened on it later can stand for the next run
    // of the game.
    platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(file));
    PlayerData::SetUndoFreeUsages(4);
    platform::Preferences::SetString("settings", "{}");

    EXPECT_TRUE(Option("ClearPlayerPrefs").Invoke());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The running game sees the empty store at once, before it has quit.
    EXPECT_FALSE(platform::Preferences::HasKey("settings"));
    // What the quit hooks save after it.
    platform::Preferences::SetInt("gmLastActive", 1);
    // Reads what is really in the file. The value set after the clearing must be missing too, or
    // saving on quit would put data back into a store that was just emptied.
    const platform::SqlitePreferenceStore nextRun(file);
    EXPECT_FALSE(nextRun.HasKey("settings"));
    EXPECT_FALSE(nextRun.HasKey("gmLastActive"));
    // The 4 set at the start is gone as well, so player data does not hold on to its old count.
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 0);
}

// Adds nothing to the ad scene; it gives these tests a suite name of their own.
class DebugBannerTest : public ads::AdScene {};

TEST_F(DebugBannerTest, AnyWriteOfTheBannerToggleFlipsItAndTheBannerFollows) {
    BuildConsented();
    app.Step(2);
    // The toggle needs a visible banner to start from.
    ASSERT_TRUE(Option("StartBanner").Invoke());
    ASSERT_TRUE(ad->IsBannerVisible);
    const DebugOption toggle = Option("ToggleBannerVisibility");
    ASSERT_EQ(toggle.Read(), DebugValue(true));
    // Hide calls may have been made during the setup, so the check below compares with this count
    // and not with zero.
    const int hidden = network.Count("HideBanner");

    // The written value is ignored: writing true while the toggle is true turns it to false and
    // hides the banner.
    EXPECT_TRUE(toggle.Write(true));
    EXPECT_EQ(toggle.Read(), DebugValue(false));
    EXPECT_FALSE(ad->IsBannerVisible);
    EXPECT_EQ(network.Count("HideBanner"), hidden + 1);

    // The same the other way round: writing false while it is false brings the banner back.
    EXPECT_TRUE(toggle.Write(false));
    EXPECT_EQ(toggle.Read(), DebugValue(true));
    EXPECT_TRUE(ad->IsBannerVisible);
}

// Logged in to the loopback server with a league the player has joined.
class DebugServerTest : public test::LeaderboardServerScene {
protected:
    static constexpr const char* AbTestEndpoint = "updatePlayerAbTestAttributes";
    static constexpr int LeagueId = 12;

    // Returns nothing because ASSERT_TRUE leaves the function with a plain return.
    void LogIn() {
        Login(AnswerWith({{.id = LeagueId, .mode = 2}}));
        // The answer arrives over the network while frames run, so the tests must wait for the
        // controller before they use an option that depends on the login.
        ASSERT_TRUE(WaitFor([] { return KorLeaderboardController::IsInitialized; }));
    }
    static std::string Field(const test::ReceivedRequest& request, const std::string& key) {
        // The first field of that name wins if a form repeats it.
        for (const auto& [name, value] : request.form)
            if (name == key) return value;
        // A visible marker, so a key that was not sent differs from one sent with an empty value.
        return "<missing>";
    }
};

TEST_F(DebugServerTest, IncreaseScoreSendsTheAmountAndNothingForZero) {
    LogIn();
    // The amount has not been written yet and is 0.
    ASSERT_TRUE(Option("Increase Score").Invoke());
    // Nothing can be awaited when no request is expected, so the app runs for a second to give a
    // wrong one time to arrive.
    app.RunFor(1.0);
    EXPECT_EQ(Sent(test::LeaderboardEndpoint::IncreaseScore), 0u) << "an increase of 0 goes nowhere";

    // The server's answer is set up before the request that needs it.
    server.ScriptIncrease({});
    ASSERT_TRUE(Option("IncreaseAmount").Write(25));
    ASSERT_TRUE(Option("Increase Score").Invoke());
    ASSERT_TRUE(WaitForRequests(test::LeaderboardEndpoint::IncreaseScore, 1));
    // Form values travel as text, hence the comparison with a string.
    EXPECT_EQ(Field(server.Requests(test::LeaderboardEndpoint::IncreaseScore).front(), "deltaScore"), "25");
}

TEST_F(DebugServerTest, UpdateAbTestBeforeTheLoginSendsAndDeletesNothing) {
    // Something for the action to delete, so that a wrongly triggered clearing would show.
    platform::Preferences::SetInt("level", 3);
    ASSERT_TRUE(Option("Update AbTest").Invoke());
    app.RunFor(1.0);
    EXPECT_TRUE(server.Requests(AbTestEndpoint).empty());
    EXPECT_TRUE(platform::Preferences::HasKey("level"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(DebugServerTest, UpdateAbTestSendsTheEditedAssignmentAndClearsOnlyWhenTheServerTookIt) {
    LogIn();
    // Without an edit the field shows what the login brought, which proves that the 9 and 3 sent
    // later come from the sheet.
    EXPECT_EQ(Option("ABTestId").Read(), DebugValue(7)) << "the login's assignment";
    ASSERT_TRUE(Option("ABTestId").Write(9));
    ASSERT_TRUE(Option("ABTestGroup").Write(3));
    platform::Preferences::SetInt("level", 3);

    // The refusal comes first, while there is still a preference to lose: after a 500 the key must
    // remain and the game must go on.
    server.Answer(AbTestEndpoint, {500, "{}"});
    ASSERT_TRUE(Option("Update AbTest").Invoke());
    // A failed update changes nothing else that could be awaited, so its log message marks the end
    // of the request.
    ASSERT_TRUE(WaitFor([this] { return log.Contains("AB Test update FAILED!"); }));
    EXPECT_TRUE(platform::Preferences::HasKey("level"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    server.Answer(AbTestEndpoint, {200, "{}"});
    ASSERT_TRUE(Option("Update AbTest").Invoke());
    // Quitting follows the accepted update, so it serves as the signal that the second request is
    // done.
    ASSERT_TRUE(WaitFor([] { return engine::Application::IsQuitRequested(); }));
    EXPECT_FALSE(platform::Preferences::HasKey("level"));
    const std::vector<test::ReceivedRequest> sent = server.Requests(AbTestEndpoint);
    // One request was refused and one accepted. The last one is inspected, which also shows that
    // the edited values outlived the failed attempt.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Field(sent.back(), "abTestId"), "9");
    EXPECT_EQ(Field(sent.back(), "abTestGroup"), "3");
}

}  // namespace
