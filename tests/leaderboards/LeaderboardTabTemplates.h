/*
 * Builds, in code, the tab and panel templates a tab control needs, so tests can run leaderboard
 * tabs without scene files. BuildTabControl prepares the containers and hands over the tab
 * template; the panel template is there for the test to use. Both templates and the rows live in
 * the struct and are passed on by address, so the struct must outlive whatever is built from them.
 */
#pragma once

#include "LeaderboardTestRows.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "leaderboards/LeaderboardElementPellis.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "leaderboards/RemainingTimeElement.h"
#include "navigation/KorToggleGroup.h"
#include "navigation/TabControl.h"
#include "navigation/TabItem.h"

namespace test {

// A tab button with its caption, and a tab panel (a Pellis tab: countdown, headers, a 1000 pixel
// list of the test rows and the try-again text), each child named for what it is.
struct LeaderboardTabTemplates {
    LeaderboardTestRows rows;
    engine::ObjectTemplate tab{
        "Tab", [](engine::GameObject& object) {
            object.AddComponent<engine::ui::Toggle>();
            object.AddComponent<engine::ui::LayoutElement>();
            auto& item = object.AddComponent<TabItem>();
            item.TabText =
                &LeaderboardTestRows::Child(object, "Caption", {100, 50}).AddComponent<engine::ui::Text>();
        }};
    // Captures this to reach rows. A copied struct would carry a builder that still points at the
    // original's rows, so keep the struct at one address.
    engine::ObjectTemplate panel{
        "Panel", [this](engine::GameObject& object) {
            // The children fill the height exactly: 50 for the countdown, 50 for the headers, 1000
            // for the list and 100 for the text make 1200.
            engine::ui::RectTransform::Ensure(object).SetSizeDelta({600, 1200});
            auto& element = object.AddComponent<LeaderboardElementPellis>();
            const auto child = [&](const char* name, glm::vec2 size) -> engine::GameObject& {
                return LeaderboardTestRows::Child(object, name, size);
            };
            auto& countdown = child("Countdown", {600, 50}).AddComponent<RemainingTimeElement>();
            countdown.SetSceneValues(&countdown.gameObject().AddComponent<engine::ui::Text>(), true);
            engine::GameObject& headers = child("Headers", {600, 50});
            const auto header = [&](const char* name) {
                return &LeaderboardTestRows::Child(headers, name, {100, 50}).AddComponent<engine::ui::Text>();
            };
            // C++ does not fix the order in which the two arguments are evaluated, so either
            // header may be created first. Find them by name and not by child position.
            element.SetHeaders(header("ScoreHeader"), header("RewardsHeader"));
            engine::GameObject& view = child("List", {600, 1000});
            view.AddComponent<engine::ui::RectMask>();
            engine::GameObject& content = LeaderboardTestRows::Child(view, "Content", {600, 0});
            auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
            scroll.SetContent(content.GetComponent<engine::ui::RectTransform>());
            scroll.SetHorizontal(false);
            auto& list = view.AddComponent<engine::ui::RecyclingListView>();
            // The list needs the scroll component and its content, so both are made first.
            list.SetSceneValues(&scroll, content.GetComponent<engine::ui::RectTransform>());
            list.SetSpacing(10);
            auto& wrapper = view.AddComponent<LeaderboardScrollWrapper>();
            // Fields not named here keep their defaults.
            wrapper.SetSceneValues({.listView = &list,
                                    .scrollRect = &scroll,
                                    .rankZoneCellViewPrefab = &rows.zone,
                                    .cellPrefab = &rows.row});
            auto& tryAgain = child("TryAgain", {600, 100}).AddComponent<engine::ui::Text>();
            // The values go in by position, so their order must match the fields. The same row
            // template serves here and as the league cell.
            element.SetSceneValues({&tryAgain, &wrapper, &countdown, &headers, &rows.row});
            element.SetLeagueCell(&rows.row);
        }};

    // A tab row and a panel container under the object, for a TabControl on it.
    TabControl& BuildTabControl(engine::GameObject& object) {
        auto& control = object.AddComponent<TabControl>();
        engine::GameObject& row = LeaderboardTestRows::Child(object, "TabRow", {600, 100});
        row.AddComponent<KorToggleGroup>();
        row.AddComponent<engine::ui::HorizontalLayoutGroup>();
        control.SetTabContainer(&row);
        // As large as one panel, 600 by 1200.
        control.SetPanelContainer(&LeaderboardTestRows::Child(object, "Panels", {600, 1200}));
        control.SetTabPrefab(&tab);
        return control;
    }
};

}  // namespace test
