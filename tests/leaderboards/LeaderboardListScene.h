/*
 * Builds a leaderboard list in a test scene, with an overlay manager beside it, so that tests can
 * give it rows and look at the cells on screen. The constructor wires the scroll rect, the
 * recycling list and the wrapper together and runs one frame. A test then makes rows with Entries,
 * hands them to Show, and reads cells back by row index through TextOf and RowCentre. A row's data
 * can be there while it has no cell.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "LeaderboardTestRows.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayView.h"

namespace test {

// A leaderboard list on a 600 x 1000 viewport in the middle of the screen (y 460..1460), rows of
// 100 pixels 10 apart, with an overlay manager that shows the player info overlay.
class LeaderboardListScene : public UiFixture {
protected:
    // The game manager's id before its login, as the player's own rows carry it here.
    static constexpr long long PlayerId = 0;

    class InfoOverlay : public OverlayView {};

    LeaderboardListScene() {
        engine::GameObject& managerObject = app.GetScene().CreateObject("Overlays", &Root().transform());
        overlays = &managerObject.AddComponent<OverlayManager>();
        engine::GameObject& background = Box("OverlayBackground", managerObject, {0, 0}, {1080, 1920});
        background.SetActive(false);
        overlays->BackgroundImage = &background.AddComponent<engine::ui::Image>();
        engine::GameObject& info = Box("PlayerInfoOverlay", managerObject, {0, 0}, {400, 400});
        info.SetActive(false);
        overlays->AddDefinition("PlayerInfoOverlay", info.AddComponent<InfoOverlay>());

        engine::GameObject& view = Box("List", Root(), {0, 0}, {600, 1000});
        mask = &view.AddComponent<engine::ui::Image>();
        view.AddComponent<engine::ui::RectMask>();
        // The content starts with no height. It goes to both the scroll rect and the list, which
        // must work on the same object.
        engine::GameObject& content = Box("Content", view, {0, 0}, {600, 0});
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        scroll->SetContent(content.GetComponent<engine::ui::RectTransform>());
        scroll->SetHorizontal(false);
        scroll->SetInertia(true);
        list = &view.AddComponent<engine::ui::RecyclingListView>();
        list->SetSceneValues(scroll, content.GetComponent<engine::ui::RectTransform>());
        list->SetSpacing(10);
        wrapper = &view.AddComponent<LeaderboardScrollWrapper>();
        // The templates and mask sprites named here are members, so they are initialised before
        // this constructor's body runs.
        wrapper->SetSceneValues({.listView = list,
                                 .scrollRect = scroll,
                                 .linearVelocityThresholdForClickEvent = 300,
                                 .rankZoneCellViewPrefab = &zoneTemplate,
                                 .cellPrefab = &rowTemplate,
                                 .rectTransform = view.GetComponent<engine::ui::RectTransform>(),
                                 .defaultMaskSprite = defaultMask,
                                 .snapMaskSprite = topMask,
                                 .snapMaskSpriteReverse = bottomMask,
                                 .maskImage = mask});
        app.Step();
    }

    // Rows ranked 1, 2, ... with falling scores; the player's at playerIndex (none for -1).
    static LeaderboardScrollWrapper::Rows Entries(int count, int playerIndex = -1) {
        LeaderboardScrollWrapper::Rows rows;
        for (int i = 0; i < count; ++i) {
            auto row = std::make_shared<LeaderboardEntryModelOmbra>();
            // Rivals get ids from 1000 up, so none can equal the player's 0; with playerIndex -1
            // no row matches and all are rivals.
            row->PlayerId = i == playerIndex ? PlayerId : 1000 + i;
            row->PlayerName = "Rival" + std::to_string(i + 1);
            row->PlayerRank = static_cast<std::uint32_t>(i + 1);
            row->PlayerScore = static_cast<float>((count - i) * 10);
            // The first three rows get 100, 70 and 40, the rest nothing.
            row->RankReward = i < 3 ? 100 - 30 * i : 0;
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // The playerIndex must be the one given to Entries, since the rows and the index reach the
    // wrapper separately. The rows stay in shown, so a test can still reach them after the call.
    void Show(LeaderboardScrollWrapper::Rows rows, int playerIndex, bool league = false, int promotion = -1,
              int relegation = -1) {
        shown = std::move(rows);
        wrapper->Initialize(rowTemplate, shown, playerIndex, league, promotion, relegation, true, true, true);
    }
    // The text of a child of the row's cell.
    std::string TextOf(int row, const char* child) const {
        // A row without a cell gives the same empty string as an empty text, so a test that must
        // tell them apart has to look at the cell itself.
        engine::ui::RecyclingListCell* cell = list->GetCellViewAtRow(row);
        return cell ? Child(*cell, child).GetComponent<engine::ui::Text>()->GetText() : "";
    }
    static engine::GameObject& Child(const engine::Component& cell, const char* name) {
        engine::Transform& t = cell.transform();
        // Looks at direct children only and takes the first of that name. A name that is not there
        // throws, so a misspelt child fails the test instead of reading as empty.
        for (size_t i = 0; i < t.ChildCount(); ++i)
            if (t.GetChild(i).gameObject().Name() == name) return t.GetChild(i).gameObject();
        throw std::runtime_error(std::string("no child ") + name);
    }
    // The centre of the row on screen.
    glm::vec2 RowCentre(int row) const {
        // The row must be on screen: its cell is dereferenced directly.
        return list->GetCellViewAtRow(row)
            ->GetComponent<engine::ui::RectTransform>()
            ->ScreenBounds()
            .Center();
    }
    static std::shared_ptr<engine::Sprite> Picture(const char* name) {
        return LeaderboardTestRows::Picture(name);
    }

    const std::shared_ptr<engine::Sprite> defaultMask = Picture("mask"), topMask = Picture("top"),
                                          bottomMask = Picture("bottom");
    // Declared before the references below, which bind to its members as the fixture is
    // initialised in declaration order.
    LeaderboardTestRows testRows;
    const engine::ui::ListCellTemplate& rowTemplate = testRows.row;
    const engine::ui::ListCellTemplate& zoneTemplate = testRows.zone;
    const std::shared_ptr<engine::Sprite>& ownBackground = testRows.ownBackground;
    const std::shared_ptr<engine::Sprite>& othersBackground = testRows.othersBackground;

    LeaderboardScrollWrapper::Rows shown;
    // Set in the constructor body to components that the scene's objects hold; the fixture does
    // not delete them.
    OverlayManager* overlays = nullptr;
    engine::ui::Image* mask = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
    engine::ui::RecyclingListView* list = nullptr;
    LeaderboardScrollWrapper* wrapper = nullptr;
};

}  // namespace test
