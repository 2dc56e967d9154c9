/*
 * Tests the overlay that shows one leaderboard row's player, and the text rule for names that come
 * from other players. The fixture builds the overlay from three texts and a buttons object; Show
 * opens it through the overlay manager with a fresh row, and the frames a test then runs carry it
 * through opening and closing. The name rule is a plain function checked against a table.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardProfileInfoOverlay.h"
#include "leaderboards/LeaderboardProfileInfoOverlayParams.h"
#include "leaderboards/PlayerNameText.h"
#include "navigation/ScreenScene.h"

namespace {

class LeaderboardProfileInfoOverlayTest : public screens::ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        overlay = &AddView<LeaderboardProfileInfoOverlay>(overlays, "PlayerInfoOverlay");
        const auto text = [&](const char* name) {
            return &app.GetScene().CreateObject(name, &overlay->transform()).AddComponent<engine::ui::Text>();
        };
        buttons = &app.GetScene().CreateObject("Buttons", &overlay->transform());
        overlay->SetSceneValues({text("Name"), text("Score"), text("Rank"), buttons});
        StartScene();
    }
    const engine::ui::Text& TextOf(const char* name) {
        // Finds the text by object name in the whole scene, so the names given in SetUp must stay
        // unique there.
        return *app.GetScene().Find(name)->GetComponent<engine::ui::Text>();
    }
    void Show(std::uint32_t rank, float score, std::string name = "Bob") {
        auto row = std::make_shared<LeaderboardEntryModelOmbra>();
        row->PlayerRank = rank;
        row->PlayerScore = score;
        row->PlayerName = std::move(name);
        overlays.Open(std::make_shared<LeaderboardProfileInfoOverlayParams>(row));
    }

    LeaderboardProfileInfoOverlay* overlay = nullptr;
    engine::GameObject* buttons = nullptr;
};

TEST_F(LeaderboardProfileInfoOverlayTest, ShowsTheRowsPlayerWithItsSizeRulesAndItsButtonsOnceOpened) {
    // The middle two cases sit on both sides of the limits: rank 999999 and score 9999999 keep
    // size 25, one more gives 20. A score is written with seven significant digits, so 10000000
    // turns into 1E+07 and 1.23456789e8 is rounded to 1.234568E+08.
    const struct {
        std::uint32_t rank;
        float score;
        const char* rankText;
        float rankSize;
        const char* scoreText;
        float scoreSize;
    } cases[] = {
        {1, 1500, "1.", 25, "1500", 25},
        {999999, 9999999, "999999.", 25, "9999999", 25},
        {1000000, 10000000, "1000000.", 20, "1E+07", 20},
        {4000000, 1.23456789e8f, "4000000.", 20, "1.234568E+08", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rankText);
        Show(c.rank, c.score);
        EXPECT_EQ(TextOf("Rank").GetText(), c.rankText);
        EXPECT_EQ(TextOf("Rank").FontSize(), c.rankSize);
        EXPECT_EQ(TextOf("Score").GetText(), c.scoreText);
        EXPECT_EQ(TextOf("Score").FontSize(), c.scoreSize);
        EXPECT_FALSE(buttons->ActiveSelf()) << "hidden while it opens";
        app.RunFor(1.0);
        EXPECT_TRUE(buttons->ActiveSelf());
        overlay->CloseOverlay();
        EXPECT_FALSE(buttons->ActiveSelf()) << "hidden at once on closing";
        // The same overlay serves the next case, so it must have finished closing before Show is
        // called again.
        app.RunFor(1.0);
        EXPECT_EQ(overlays.ActiveView(), nullptr);
    }
}

TEST(PlayerNameText, NamesFromOtherPlayersStayPlainShortOneLineTexts) {
    // An ampersand and an opening angle bracket are escaped, while a closing one stays; a line
    // break, tab or carriage return becomes one space. The limit is 32 characters, not bytes: the
    // alphabet's 26 letters leave room for the digits 0 to 5.
    const struct {
        const char* name;
        std::string shown;
    } cases[] = {
        {"GooseLeader48", "GooseLeader48"},
        {"<color=red>Boss</color>", "&lt;color=red>Boss&lt;/color>"},
        {"Tom & <b>Jerry", "Tom &amp; &lt;b>Jerry"},
        {"two\nlines\tand\rmore", "two lines and more"},
        {"Çağrı Öztürk", "Çağrı Öztürk"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
        // 33 two-byte letters: cut after the 32nd, never inside one.
        {"ééééééééééééééééééééééééééééééééé", "éééééééééééééééééééééééééééééééé"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerNameText::ForDisplay(c.name), c.shown) << c.name;
}

}  // namespace
