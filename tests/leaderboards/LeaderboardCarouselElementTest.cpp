/*
 * Checks how the leaderboard page of a carousel turns the controller's data into tabs. The fixture
 * builds the carousel, puts a page element with its tab control on the leaderboard page and then
 * feeds boards to the controller. Nothing is drawn until the page is opened, so most tests open it
 * first and then read captions, headers and rows from the created tabs. The last test leaves the
 * page out and works on the tab list directly, where sorting, rebuilding and the active index are
 * decided.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeaderboardFeed.h"
#include "LeaderboardTabTemplates.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardMode.h"
#include "navigation/CarouselScene.h"
#include "support/LogCapture.h"

namespace {

// The leaderboard page of a carousel that starts on its game page, with the game's controller
// holding World (id 1), League (id 2) and Region (id 3) leaderboards, in that order.
class LeaderboardCarouselElementTest : public carousel::CarouselScene {
protected:
    // The order counts: the controller exists before the page element, Build comes before pages
    // and slider are used, and the boards are fed last, when the element is already in place.
    void SetUp() override {
        controller = &app.GetScene().CreateObject("Leaderboards").AddComponent<LeaderboardControllerOmbra>();
        Build();
        engine::GameObject& page = pages[Leaderboard]->gameObject();
        {
            // Its values are set before it wakes, as the scene sets them.
            engine::Scene::BatchScope batch(app.GetScene());
            waiting = &app.GetScene().CreateObject("NotAvailableYet", &page.transform());
            TabControl& tabControl =
                templates.BuildTabControl(app.GetScene().CreateObject("Tabs", &page.transform()));
            element = &page.AddComponent<LeaderboardCarouselElement>();
            element->SetSceneValues({waiting, &tabControl, &templates.panel, slider, pages[Leaderboard]});
        }
        test::Feed(*controller, Boards());
    }
    // Virtual so that a derived fixture can supply other boards. It is called from SetUp and not
    // from a constructor, so the override takes effect.
    virtual std::vector<test::BoardSpec> Boards() const {
        return {{.id = 1, .mode = 0}, {.id = 2, .mode = 2}, {.id = 3, .mode = 1}};
    }
    // The page turns active only after the slide, hence the wait. The two extra steps give the
    // tabs time to be drawn.
    void OpenLeaderboardPage() {
        slider->OpenPage(pages[Leaderboard]);
        ASSERT_TRUE(app.RunUntil([&] { return element->IsActivePage(); }, 2.0));
        app.Step(2);
    }
    // Captions in tab order. Empty references are skipped, so the list can be shorter than the
    // list of elements.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& entry : element->Tabs().Elements())
            if (entry) captions.push_back(CaptionOf(*entry));
        return captions;
    }
    // Tab elements and tab items are two lists matched by index: the caption of element i is the
    // text of item i. An element that is not in the list gives an empty string.
    std::string CaptionOf(const LeaderboardElement& tab) const {
        const auto& items = TabsControl().GetTabItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (element->Tabs().Elements()[i].Get() == &tab) return items[i]->TabText->GetText();
        return "";
    }
    const TabControl& TabsControl() const {
        return *pages[Leaderboard]->gameObject().GetComponentInChildren<TabControl>();
    }
    // The cast is unchecked and so is the index: the tab must exist and must have been made from a
    // LeaderboardElementPellis.
    LeaderboardElementPellis& Tab(int index) const {
        return static_cast<LeaderboardElementPellis&>(
            *element->Tabs().Elements()[static_cast<std::size_t>(index)]);
    }
    // Looks the part up by object name and reads its own active flag, not that of its parents.
    // False stands for a hidden part as well as for a name that is not there.
    bool Shows(const LeaderboardElement& tab, const char* part) const {
        for (auto* rect : tab.gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true))
            if (rect->gameObject().Name() == part) return rect->gameObject().ActiveSelf();
        return false;
    }
    // Matches the name of the text object and returns what it displays; an empty string if there
    // is no such object.
    std::string HeaderText(const LeaderboardElement& tab, const char* header) const {
        for (auto* text : tab.gameObject().GetComponentsInChildren<engine::ui::Text>(true))
            if (text->gameObject().Name() == header) return text->GetText();
        return "";
    }

    test::LeaderboardTabTemplates templates;
    LeaderboardControllerOmbra* controller = nullptr;
    LeaderboardCarouselElement* element = nullptr;
    engine::GameObject* waiting = nullptr;
};

TEST_F(LeaderboardCarouselElementTest, DrawsOnlyOnceShownWithTheLeagueFirstAndEachTabCaptioned) {
    EXPECT_TRUE(waiting->ActiveSelf());
    // A refresh before the page is shown must not create tabs, and it must not be kept for later
    // either.
    element->RefreshPage();
    app.Step(3);
    EXPECT_TRUE(element->Tabs().Elements().empty()) << "an answer while the page is not shown is dropped";
    EXPECT_TRUE(waiting->ActiveSelf());

    OpenLeaderboardPage();
    EXPECT_FALSE(waiting->ActiveSelf());
    // The boards were fed as World, League, Region. The tabs are ordered by falling mode, 2, 1, 0,
    // which puts the league first.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"League", "Region", "World"}));
    const LeaderboardElementPellis& league = Tab(0);
    ASSERT_TRUE(league.IsAvailable());
    EXPECT_EQ(league.Data()->Mode, static_cast<int>(LeaderboardMode::League));
    // Ten rivals with the zone rows after ranks 3 and 7, the player (row 4) below the first.
    EXPECT_EQ(league.Scroller()->Data().size(), 12u);
    // Two zone rows make 10 + 2 = 12. The first takes index 3, so the player's row moves from
    // index 4 to 5.
    EXPECT_EQ(league.Scroller()->PlayerIndex(), 5);
    EXPECT_EQ(HeaderText(league, "RewardsHeader"), "Reward");
    EXPECT_TRUE(Shows(league, "ScoreHeader"));
    // Outside the league there is no separate score column: the rewards header reads "Score" and
    // the score header is hidden.
    EXPECT_EQ(HeaderText(Tab(2), "RewardsHeader"), "Score");
    EXPECT_FALSE(Shows(Tab(2), "ScoreHeader"));
    EXPECT_EQ(Tab(2).Scroller()->Data().size(), 10u) << "no zone rows outside the league";
    EXPECT_TRUE(Shows(league, "List"));
    EXPECT_FALSE(Shows(league, "TryAgain"));

    // The same three leaderboards again: the tabs stay.
    const std::vector<engine::ObjectRef<LeaderboardElement>> before = element->Tabs().Elements();
    element->RefreshPage();
    app.Step(2);
    // Compares references to the tab objects and not their content, so tabs built anew would fail
    // here even if they looked the same.
    EXPECT_EQ(element->Tabs().Elements(), before);
}

// Only the league ends. The checks directly after the event run without a step in between, so the
// tab has to switch inside the event handler and not with the next data.
TEST_F(LeaderboardCarouselElementTest, AnEndedLeagueTurnsToTheTryAgainTextAtOnce) {
    OpenLeaderboardPage();
    const auto league = controller->GetLeaderboardByMode(static_cast<int>(LeaderboardMode::League));
    league->State = LeaderboardState::Expired;
    KorLeaderboardController::LeaderboardExpired.Raise(*league);
    EXPECT_FALSE(Tab(0).IsAvailable());
    EXPECT_TRUE(Shows(Tab(0), "TryAgain"));
    EXPECT_FALSE(Shows(Tab(0), "List"));
    EXPECT_FALSE(Shows(Tab(0), "Headers"));
    EXPECT_FALSE(Shows(Tab(0), "Countdown"));
    app.Step(2);
    EXPECT_TRUE(Shows(Tab(0), "TryAgain")) << "the fresh data says the same";
    // The region tab is not touched by the league's end.
    EXPECT_TRUE(Tab(1).IsAvailable());
}

// A first league: it relegates nobody, whatever rank the server gives.
class LowestLeagueTest : public LeaderboardCarouselElementTest {
protected:
    std::vector<test::BoardSpec> Boards() const override { return {{.id = 5, .mode = 2, .level = 1}}; }
};

// One zone row instead of two gives 10 + 1 = 11 rows. The one left is the upper row after rank 3,
// held as a null entry at index 3.
TEST_F(LowestLeagueTest, ShowsNoRelegationZoneRow) {
    OpenLeaderboardPage();
    const auto& rows = Tab(0).Scroller()->Data();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[3], nullptr);
}

// Uses the tab list without a carousel or controller. The same count keeps the tabs and a new
// count rebuilds them; an active index past the end is moved to the last tab.
TEST(LeaderboardTabs, RebuildsOnlyWhenTheCountChangesAndKeepsTheChosenTabInRange) {
    engine::HeadlessApp app;
    test::LeaderboardTabTemplates templates;
    TabControl& control = templates.BuildTabControl(app.GetScene().CreateObject("Tabs"));
    LeaderboardTabs tabs;
    tabs.SetSceneValues(&control, &templates.panel);
    const auto board = [](int mode) {
        LeaderboardParams params;
        params.Mode = mode;
        return std::optional<LeaderboardParams>(params);
    };
    // Sorting turns the modes 0, none, 2, 1 into 2, 1, 0, none.
    tabs.LeagueData = LeaderboardParamsList{board(0), std::nullopt, board(2), board(1)};
    LeaderboardTabs::SortByMode(*tabs.LeagueData);
    EXPECT_EQ((*tabs.LeagueData)[0]->Mode, 2);
    EXPECT_EQ((*tabs.LeagueData)[2]->Mode, 0);
    EXPECT_FALSE((*tabs.LeagueData)[3]) << "a missing leaderboard goes last";

    // Drops the missing entry that was sorted to the end, which leaves three leaderboards for
    // three tabs.
    tabs.LeagueData->pop_back();
    tabs.InitTabControl();
    const auto first = tabs.Elements();
    ASSERT_EQ(first.size(), 3u);
    tabs.InitTabControl();
    EXPECT_EQ(tabs.Elements(), first);

    // Set beyond the range on purpose. With two leaderboards left the valid indexes are 0 and 1,
    // so 5 becomes 1 and a warning is logged.
    tabs.LastActiveTabIndex = 5;
    tabs.LeagueData = LeaderboardParamsList{board(2), board(7)};
    test::LogCapture log;
    tabs.InitTabControl();
    EXPECT_NE(tabs.Elements(), first);
    EXPECT_EQ(tabs.Elements().size(), 2u);
    EXPECT_EQ(tabs.LastActiveTabIndex, 1) << "the last tab";
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "INVALID TAB INDEX."));
    app.Step(2);
    // The corrected index has to reach the tab control too, not just the stored field.
    EXPECT_EQ(tabs.GetActiveTab(), 1);
}

}  // namespace
