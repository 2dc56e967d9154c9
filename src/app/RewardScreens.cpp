/*
 * Lays out the server reward popup and the hourly reward, and connects their widgets to the
 * components that run them. BuildRewardCard takes the popup's base class, so a reward popup of
 * another type can reuse the card and add its own tiles. BuildHourlyReward works on three separate
 * objects: the page holds the reward, the tab button its badge, and the screen the notifier and
 * the touch blocker.
 */
#include "app/RewardScreens.h"

#include <string>

#include "ads/RewardedAdTrigger.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "economy/hourly/HourlyRewardElement.h"
#include "economy/hourly/HourlyRewardNotifierElement.h"
#include "economy/rewards/KorRewardPopup.h"
#include "economy/rewards/RewardTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/ContentTypes.h"

namespace {

constexpr glm::vec2 kPopupSize{860, 820};
constexpr engine::Color kBadgeColor{0.93f, 0.25f, 0.25f, 1.0f};

// A coin tile: the coin and its amount.
KorRewardElement& CoinTile(engine::GameObject& card) {
    engine::GameObject& tile = ScreenWidgets::Box(card, "Coin Reward", {0, 20}, {520, 180});
    ScreenWidgets::Fill(ScreenWidgets::Box(tile, "Coin Icon", {-160, 0}, {120, 120}),
                        ScreenWidgets::kCoinColor);
    // The amount starts empty and the tile hidden; the popup reaches this element through its
    // _elements map.
    KorRewardElement& element = tile.AddComponent<KorRewardElement>();
    element._amountText = &ScreenWidgets::TextBox(tile, "Amount", {70, 0}, {320, 140}, "", 96);
    tile.SetActive(false);
    return element;
}

ContentBase& BuildKorRewardPopup(engine::GameObject& object) {
    KorRewardPopup& view = object.AddComponent<KorRewardPopup>();
    engine::GameObject& card = RewardScreens::BuildRewardCard(object, view);
    // The key is the reward type, so another kind of reward needs a tile of its own under its own
    // key.
    view._elements[std::string(RewardTypes::SoftCurrency)] = &CoinTile(card);
    return view;
}

}  // namespace

void RewardScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::KorRewardPopup, &BuildKorRewardPopup);
}

engine::GameObject& RewardScreens::BuildRewardCard(engine::GameObject& object, KorRewardPopupBase& view) {
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, "", kPopupSize, &close);
    view.CloseButton = close;
    // Relies on ScreenWidgets::Card naming its title box "Title". The text component is not on
    // that box but on the label inside it, hence the search in its children.
    view._titleText = card.transform().Find("Title")->gameObject().GetComponentInChildren<engine::ui::Text>();
    view._messageText = &ScreenWidgets::TextBox(card, "Message", {0, 180}, {760, 80}, "", 44);
    view._claimButton = &ScreenWidgets::TextButton(card, "Claim Button", "Claim", {0, -270}, {460, 150});
    // Capturing the view by reference is sound only because WhileAlive ties the handler to the
    // view's life.
    view._claimButton->OnClick.Add(engine::WhileAlive(view, [&view] { view.ConfirmAndClose(); }));
    return card;
}

void RewardScreens::BuildHourlyReward(engine::GameObject& gamePage, engine::GameObject& gameTabButton,
                                      engine::GameObject& screen) {
    // Listening before the reward view first tells its state: made first, on the screen above it.
    engine::GameObject& badge = ScreenWidgets::Box(gameTabButton, "Hourly Reward Badge", {55, 55}, {40, 40});
    // The badge lies over part of the tab button, so it must not be a raycast target or it would
    // take the taps meant for the tab.
    ScreenWidgets::Fill(badge, kBadgeColor).SetRaycastTarget(false);
    screen.AddComponent<HourlyRewardNotifierElement>()._icon = &badge;

    // Between the title and the level, clear of the chests under Play.
    engine::GameObject& root = ScreenWidgets::Box(gamePage, "Hourly Reward", {0, 505}, {760, 220});
    engine::GameObject& container = ScreenWidgets::FullScreen(root, "Hourly Reward View");
    ScreenWidgets::Fill(container, ScreenWidgets::kCardColor);
    engine::GameObject& coin = ScreenWidgets::Box(container, "Coin Icon", {-310, 55}, {80, 80});
    ScreenWidgets::Fill(coin, ScreenWidgets::kCoinColor);

    HourlyRewardElement::SceneValues values;
    values.container = &container;
    values.coinIcon = &coin;
    values.rewardCoinText = &ScreenWidgets::TextBox(container, "Reward Coins", {-195, 55}, {130, 90}, "", 56);
    ScreenWidgets::TextBox(container, "Title", {110, 55}, {460, 90}, "Hourly reward", 48);
    // This button spans x -220 to 220 and shares its row with the remaining time (-360 to 60) and
    // the video button (85 to 365). It overlaps both, so it cannot be shown clearly together with
    // either.
    values.claimButton =
        &ScreenWidgets::TextButton(container, "Hourly Claim Button", "Claim", {0, -60}, {440, 100});
    values.remainingTimeText =
        &ScreenWidgets::TextBox(container, "Remaining Time", {-150, -60}, {420, 100}, "", 34);
    values.rewardedClaimButton = &ScreenWidgets::TextButton(
        container, "Hourly Video Button", "Watch video", {225, -60}, {280, 100}, ScreenWidgets::kVideoColor);
    values.rewardedClaimButton->gameObject().GetComponentInChildren<engine::ui::Text>()->SetFontSize(34);

    HourlyRewardElement& element = root.AddComponent<HourlyRewardElement>();
    // The values are only pointers to the widgets made above, so they must all be filled in before
    // this call.
    element.SetSceneValues(values);
    // The element gets the only owning pointer to the trigger, while the blocker it uses is a
    // child of the screen.
    element.SetRewardAdTrigger(ScreenWidgets::BlockingRewardedTrigger(screen, HourlyRewardVideoReason));
}
