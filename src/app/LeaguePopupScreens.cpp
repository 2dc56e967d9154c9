/*
 * Builds two popups as object trees in code and registers a builder function for each under its
 * content type. Each builder takes the popup's root object, lays boxes, texts and fills under it,
 * adds the component that drives them, and returns that component as the popup's content. The
 * progress popup splits the work: the element on the card gets the list, the spare row, the edge
 * markers and the timings, and the popup component on the root only points to that element.
 */
#include "app/LeaguePopupScreens.h"

#include "app/ContentRegistry.h"
#include "app/LeaderboardRows.h"
#include "app/LeaderboardScreens.h"
#include "app/RewardScreens.h"
#include "app/ScreenWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardProgressElementOmbra.h"
#include "leaderboards/LeaderboardProgressPopupOmbra.h"
#include "leaderboards/LeaderboardRewardPopup.h"
#include "navigation/ContentTypes.h"

namespace {

// The size is in the popup's own units, with positions measured from the card's centre. The top
// edge is therefore at 750, and the title, 80 below it, is centred at 670.
constexpr glm::vec2 kProgressPopupSize{1040, 1500};
constexpr float kProgressListTop = 260.0f;

// The climb's pace: a short look at the old order, a quick lift, a slide long enough to follow the
// rows passed, and the same quick set-down.
constexpr float kClimbDelay = 0.5f;
// Applied to x and y only. The z scale stays at 1.
constexpr float kLiftScale = 1.08f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kSlideSeconds = 0.8f;

// The league's title and countdown above its list; the climb plays on the list, with a row of its own
// for a player who climbs from below the rows shown.
ContentBase& BuildLeaderboardProgressPopup(engine::GameObject& object) {
    const glm::vec2 size = kProgressPopupSize;
    engine::GameObject& card = ScreenWidgets::Box(object, "Card", {0, 0}, size);
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ScreenWidgets::NamedText(card, "Title", {0, size.y / 2 - 80}, {800, 110}, "League", 64);
    engine::ui::Text& countdown =
        ScreenWidgets::NamedText(card, "Remaining Time", {0, size.y / 2 - 190}, {800, 70}, "", 40);
    // The list fills the card below the header. With a height of 1500 and a header of 260 it is
    // 1240 tall, and moving its centre down by half the header, to -130, puts its top edge at 490
    // and its bottom edge on the card's at -750.
    engine::GameObject& listArea =
        ScreenWidgets::Box(card, "List Area", {0, -kProgressListTop / 2},
                           {LeaderboardRows::kRowWidth, size.y - kProgressListTop});
    LeaderboardScrollWrapper& list = LeaderboardScreens::BuildList(listArea, 0);
    const float listHalf = (size.y - kProgressListTop) / 2;
    // The two markers are one-unit boxes that only hold a position: the middle of the list's top
    // and bottom edges, at 620 and -620 from the list area's centre. They share the climbing row's
    // parent, so their positions and the row's are in the same space.
    engine::GameObject& up = ScreenWidgets::Box(listArea, "Enter From Above", {0, listHalf}, {1, 1});
    engine::GameObject& down = ScreenWidgets::Box(listArea, "Enter From Below", {0, -listHalf}, {1, 1});
    // The spare row is made from the same template that is passed below as the list's cell, so it
    // looks like the rows it moves among. It is created after the list under the same parent, and
    // its size is set explicitly to the common row size.
    engine::GameObject& dummy =
        object.GetScene().Instantiate(LeaderboardRows::LeagueRow().objectTemplate, &listArea.transform());
    dummy.SetName("Climbing Row");
    engine::ui::RectTransform::Ensure(dummy).SetSizeDelta(
        {LeaderboardRows::kRowWidth, LeaderboardRows::kRowHeight});
    // Built hidden, so no extra row shows over the list before a climb.
    dummy.SetActive(false);

    auto& element = card.AddComponent<LeaderboardProgressElementOmbra>();
    element.SetSceneValues({.scroller = &list,
                            .cellElement = &LeaderboardRows::LeagueRow(),
                            .dummyPlayerCellElement = dummy.GetComponent<LeaderboardPlayerCellElement>(),
                            .dummyCellDefaultPositionUp = &up,
                            .dummyCellDefaultPositionDown = &down,
                            .remainingTimeText = &countdown,
                            .delay = kClimbDelay,
                            .scaleAmount = {kLiftScale, kLiftScale, 1.0f},
                            .scaleDuration = kLiftSeconds,
                            .scaleEase = engine::Ease::OutQuad,
                            .movementDuration = kSlideSeconds,
                            .movementEase = engine::Ease::InOutQuad});
    // The popup goes on the root object and the element on the card, so the link between them has
    // to be set by hand.
    auto& popup = object.AddComponent<LeaderboardProgressPopupOmbra>();
    popup._element = &element;
    return popup;
}

// The reward card with the league's coins in large type beside a coin.
ContentBase& BuildLeagueRewardPopup(engine::GameObject& object) {
    // The view is added before the card because the shared card builder takes it as an argument.
    LeaderboardRewardPopup& view = object.AddComponent<LeaderboardRewardPopup>();
    engine::GameObject& card = RewardScreens::BuildRewardCard(object, view);
    ScreenWidgets::Fill(ScreenWidgets::Box(card, "Coin Icon", {-170, 20}, {140, 140}),
                        ScreenWidgets::kCoinColor);
    // The text starts empty and is reached through the view. Its box spans -90 to 230 across,
    // while the coin's ends at -100, which leaves 10 units between them. A wider box or icon needs
    // both positions moved.
    view.amountText = &ScreenWidgets::TextBox(card, "Amount", {70, 20}, {320, 160}, "", 120);
    return view;
}

}  // namespace

void LeaguePopupScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::LeaderboardProgressPopup,
                      &BuildLeaderboardProgressPopup);
    registry.Register(ContentKind::Popup, ContentTypes::LeagueRewardPopup, &BuildLeagueRewardPopup);
}
