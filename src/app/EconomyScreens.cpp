/*
 * Builds the economy's widgets in code: a builder lays out boxes, texts and buttons through
 * ScreenWidgets, adds the view component and hands it pointers to what it made. RegisterScreens
 * gives the popup and overlay builders to the registry under a content kind and type, while the
 * play page, the top bar and the energy controller are built straight away by their own calls.
 * Click handlers hold no raw pointers: the popup is reached through a checked reference and the
 * energy controller through its Instance.
 */
#include "app/EconomyScreens.h"

#include <memory>
#include <string>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "economy/energy/BuyEnergyPopup.h"
#include "economy/energy/EnergyElement.h"
#include "economy/notices/AdNotReadyOverlay.h"
#include "economy/notices/InformationPopup.h"
#include "economy/notices/InformationPopupParams.h"
#include "economy/notices/NoInternetConnectionOverlay.h"
#include "economy/notices/UpdateRequiredPopup.h"
#include "economy/playpage/CoinTextBehaviour.h"
#include "economy/playpage/GamePageElement.h"
#include "economy/playpage/LevelTextBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "navigation/ContentTypes.h"

namespace {

constexpr float kTopBarHeight = 150.0f;
constexpr engine::Color kTopBarColor{0.08f, 0.09f, 0.16f, 0.9f};
constexpr engine::Color kEnergyColor{0.93f, 0.3f, 0.45f, 1.0f};
constexpr engine::Color kCoinColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kVideoColor{0.25f, 0.5f, 0.9f, 1.0f};
// Fully transparent: the blocker needs a graphic to catch touches but must not darken the popup.
constexpr engine::Color kBlockerColor{0.0f, 0.0f, 0.0f, 0.0f};

// A button whose texts are added by the caller.
engine::ui::Button& OfferButton(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                engine::Color color) {
    engine::GameObject& object = ScreenWidgets::Box(parent, name, center, {340, 260});
    ScreenWidgets::Fill(object, color);
    return object.AddComponent<engine::ui::Button>();
}

// The buy and video offers stand side by side: 340 wide with centres at -190 and 190, they leave a
// gap of 40. The view component goes on the popup's own object, not on the card inside it.
ContentBase& BuildBuyEnergyPopup(engine::GameObject& object) {
    // Card writes its close button here, and the view takes it over once it has been added.
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, "Energy", {860, 900}, &close);
    BuyEnergyPopup& view = object.AddComponent<BuyEnergyPopup>();
    view.CloseButton = close;

    BuyEnergyPopup::SceneValues values;
    values.currentAmountText = &ScreenWidgets::TextBox(card, "Current Energy", {0, 200}, {600, 120}, "", 96);
    values.countdownText = &ScreenWidgets::TextBox(card, "Countdown", {0, 90}, {600, 70}, "", 48);
    // The button comes before its amount, price and icon because those are created as its
    // children.
    values.purchaseButton = &OfferButton(card, "Purchase Button", {-190, -180}, ScreenWidgets::kButtonColor);
    values.purchaseAmountText = &ScreenWidgets::TextBox(values.purchaseButton->gameObject(),
                                                        "Purchase Amount", {0, 50}, {300, 90}, "", 64);
    // Shifted 20 right of the button's centre because the coin icon stands to its left, at x -75.
    values.totalPriceText =
        &ScreenWidgets::TextBox(values.purchaseButton->gameObject(), "Price", {20, -60}, {200, 80}, "", 48);
    values.totalPriceText->SetColor(kCoinColor);
    ScreenWidgets::Icon(values.purchaseButton->gameObject(), "Coin Icon", IconArt::Coin(), {-75, -60},
                        {56, 56});
    values.watchAdButton = &OfferButton(card, "Watch Ad Button", {190, -180}, kVideoColor);
    values.adAmountText =
        &ScreenWidgets::TextBox(values.watchAdButton->gameObject(), "Ad Amount", {0, 50}, {300, 90}, "", 64);
    ScreenWidgets::TextBox(values.watchAdButton->gameObject(), "Caption", {0, -60}, {300, 80}, "Watch video",
                           40);

    // Swallows every touch while a video is asked for.
    engine::GameObject& blocker = ScreenWidgets::Backdrop(object, "Screen Blocker");
    ScreenWidgets::Fill(blocker, kBlockerColor);
    // Created after the card, the blocker lies over the offers while active, so it has to start
    // inactive or the popup's buttons could not be pressed.
    blocker.SetActive(false);
    values.rewardedReason = EconomyScreens::EnergyVideoReason;
    // The pipe shares ownership of the handler, which is given a reference to the blocker rather
    // than a raw pointer.
    values.rewardedPipe.Handlers.push_back(
        std::make_shared<GameRewardedAdTriggerHandler>(engine::ObjectRef<engine::GameObject>(blocker)));

    // Both click handlers copy this reference and test it, so a click that arrives after the view
    // is gone does nothing.
    engine::ObjectRef<BuyEnergyPopup> self(view);
    values.purchaseButton->OnClick.Add([self] {
        if (self) self->OnPurchaseButtonClicked();
    });
    values.watchAdButton->OnClick.Add([self] {
        if (self) self->OnWatchAdButtonClicked();
    });
    // Comes last because the handlers above still read the buttons from values, which is used up
    // by the move.
    view.SetSceneValues(std::move(values));
    return view;
}

// The card is asked for no close button of its own. The Update button is stored as the view's
// CloseButton instead, so the popup's closing hangs on pressing Update.
ContentBase& BuildUpdateRequiredPopup(engine::GameObject& object) {
    engine::GameObject& card = ScreenWidgets::Card(object, "Update required", {860, 640}, nullptr);
    ScreenWidgets::TextBox(card, "Message", {0, 40}, {760, 200},
                           "A new version of the game is out.\nPlease update to keep playing.", 44);
    UpdateRequiredPopup& view = object.AddComponent<UpdateRequiredPopup>();
    view.CloseButton = &ScreenWidgets::TextButton(card, "Update Button", "Update", {0, -200}, {500, 150});
    return view;
}

// One popup serves several notices: the table below pairs an InformationType with its text. A kind
// added to the enum needs its own row here to get a text from this table.
ContentBase& BuildInformationPopup(engine::GameObject& object) {
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, "Information", {860, 700}, &close);
    InformationPopup& view = object.AddComponent<InformationPopup>();
    view.CloseButton = close;
    engine::GameObject& picture = ScreenWidgets::Box(card, "Picture", {0, 80}, {200, 200});
    // Designated initialisers must follow the order in which SceneValues declares its fields, so a
    // field added there has to be placed to match.
    view.SetSceneValues({
        .informationText = &ScreenWidgets::TextBox(card, "Message", {0, -180}, {760, 200}, "", 44),
        .informationImage = &picture.AddComponent<engine::ui::Image>(),
        .informationImages = {},
        .informationMessages =
            {
                {InformationType::UpdateRequired, "Please update the game to keep playing."},
                {InformationType::AdsNotReady, "No video is available right now.\nPlease try again later."},
                {InformationType::PleaseWait, "Please wait..."},
                {InformationType::NoConnection, "No internet connection.\nPlease check your connection."},
            },
    });
    return view;
}

// Shared by the notices that differ just in view class, title and message. Overlay must have a
// CloseButton and convert to ContentBase.
template <typename Overlay>
ContentBase& BuildNoticeOverlay(engine::GameObject& object, const std::string& title,
                                const std::string& message) {
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, title, {860, 560}, &close);
    ScreenWidgets::TextBox(card, "Message", {0, -40}, {760, 200}, message, 44);
    Overlay& view = object.AddComponent<Overlay>();
    view.CloseButton = close;
    return view;
}

}  // namespace

void EconomyScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::BuyEnergyPopup, &BuildBuyEnergyPopup);
    registry.Register(ContentKind::Popup, ContentTypes::UpdateRequiredPopup, &BuildUpdateRequiredPopup);
    // Keyed by the params class's own default, so the registration and the params cannot drift
    // apart.
    registry.Register(ContentKind::Popup, InformationPopupParams::DefaultContentType, &BuildInformationPopup);
    // A lambda wraps the builder because it needs a title and a message besides the object. The
    // written return type matters: without it the lambda would return by value instead of by
    // reference.
    registry.Register(ContentKind::Overlay, ContentTypes::AdsNotReadyOverlay,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildNoticeOverlay<AdNotReadyOverlay>(
                              object, "No video",
                              "No video is available right now.\nPlease try again later.");
                      });
    registry.Register(ContentKind::Overlay, ContentTypes::NoInternetOverlay,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildNoticeOverlay<NoInternetConnectionOverlay>(
                              object, "No connection", "Please check your internet connection.");
                      });
}

// The number text starts empty and no click handler is added here; both the text and the Play
// button are handed to the page element.
void EconomyScreens::BuildPlayPage(engine::GameObject& gamePage) {
    engine::GameObject& level = ScreenWidgets::Box(gamePage, "Level", {0, 300}, {600, 200});
    ScreenWidgets::TextBox(level, "Caption", {0, 60}, {600, 80}, "Level", 56);
    engine::ui::Text& levelText = ScreenWidgets::TextBox(level, "Number", {0, -40}, {600, 120}, "", 110);
    engine::ui::Button& play =
        ScreenWidgets::TextButton(gamePage, "Play Button", "Play", {0, -50}, {600, 220});
    gamePage.AddComponent<GamePageElement>().SetSceneValues(&play, &levelText);
}

// The three blocks sit at x -330, 0 and 330. They cover -500 to -160, -90 to 90 and 160 to 500,
// which leaves 70 between neighbours.
engine::GameObject& EconomyScreens::BuildTopBar(engine::GameObject& panel) {
    engine::GameObject& bar = ScreenWidgets::Box(panel, "Top Bar", {0, 0}, {0, kTopBarHeight});
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(bar);
    // Anchored across the panel's whole top edge, the bar's width of 0 means nothing added to the
    // panel's width. The pivot at the bar's top and the zero position then hang it from that edge.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    ScreenWidgets::Fill(bar, kTopBarColor);

    engine::GameObject& energy = ScreenWidgets::Box(bar, "Energy", {-330, 0}, {340, 110});
    ScreenWidgets::Fill(energy, ScreenWidgets::kCardColor);
    ScreenWidgets::Icon(energy, "Energy Icon", IconArt::Energy(), {-135, 0}, {70, 70});
    // The count covers x -104 to -60, the timer -50 to 90 and the plus button 93 to 163, inside
    // the block's -170 to 170. Widening one means moving the others.
    engine::ui::Text& count = ScreenWidgets::TextBox(energy, "Count", {-82, 0}, {44, 90}, "", 52);
    engine::ui::Text& timer = ScreenWidgets::TextBox(energy, "Timer", {20, 0}, {140, 90}, "", 36);
    // Timer first, then count: both are Text pointers, so a swap would compile and show each value
    // in the other's place.
    energy.AddComponent<EnergyElement>().SetSceneValues(&timer, &count);
    engine::ui::Button& buy =
        ScreenWidgets::TextButton(energy, "Energy Popup Button", "+", {128, 0}, {70, 70}, kEnergyColor);
    // The controller is looked up at the click, so the bar may be built before it exists, and a
    // click without one does nothing.
    buy.OnClick.Add([] {
        if (EnergyController* controller = EnergyController::Instance()) controller->OpenBuyEnergyPopup();
    });

    engine::GameObject& level = ScreenWidgets::Box(bar, "Level Badge", {0, 0}, {180, 110});
    ScreenWidgets::Fill(level, ScreenWidgets::kCardColor);
    ScreenWidgets::TextBox(level, "Caption", {0, 33}, {170, 36}, "LEVEL", 26);
    level.AddComponent<LevelTextBehaviour>().SetSceneValues(
        &ScreenWidgets::TextBox(level, "Level", {0, -14}, {170, 70}, "", 56));

    engine::GameObject& coins = ScreenWidgets::Box(bar, "Coins", {330, 0}, {340, 110});
    ScreenWidgets::Fill(coins, ScreenWidgets::kCardColor);
    ScreenWidgets::Icon(coins, "Coin Icon", IconArt::Coin(), {-120, 0}, {80, 80});
    coins.AddComponent<CoinTextBehaviour>().SetSceneValues(
        &ScreenWidgets::TextBox(coins, "Amount", {40, 0}, {220, 90}, "", 56));
    return buy.gameObject();
}

EnergyController& EconomyScreens::BuildEnergyController(engine::Scene& scene,
                                                        const EnergyController::SceneValues& values) {
    EnergyController& controller = scene.CreateObject("EnergyController").AddComponent<EnergyController>();
    controller.SetSceneValues(values);
    return controller;
}
