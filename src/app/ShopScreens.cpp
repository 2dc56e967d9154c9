/*
 * Builds the shop page, its popups and overlays and the coin animation in code, and ties them to
 * the store and the ShopController. The table in Entries() feeds two steps: BuildShopPage makes a
 * card for each entry, and Build makes a purchase item for each and finds its card again by id.
 * The page must therefore be in the scene before Build runs. RegisterScreens builds nothing
 * itself; it hands over functions that each fill a given object with a card and a view and return
 * the view.
 */
#include "app/ShopScreens.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/ContentRegistry.h"
#include "app/SandboxStoreSheet.h"
#include "app/ScreenWidgets.h"
#include "economy/playpage/CoinTextBehaviour.h"
#include "economy/shop/BuyCoinPopup.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopup.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "economy/shop/PurchaseFailedOverlay.h"
#include "economy/shop/PurchaseItemOverlay.h"
#include "economy/shop/PurchaseItemOverlayParams.h"
#include "economy/shop/PurchaseSuccessfulOverlay.h"
#include "economy/shop/ShopContentElement.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopItemElement.h"
#include "economy/shop/SpecialOfferElement.h"
#include "economy/shop/SpecialOfferPopup.h"
#include "economy/shop/SpecialOfferPopupParams.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "platform/billing/SandboxStore.h"
#include "platform/billing/StoreCatalog.h"
#include "services/GameSetup.h"

namespace {

// One purchase, as both its card and the controller's item are made from it. The id names the
// card's object and is what Build matches on, so it must be unique. Each type may stand only once
// in content, because the maps filled from it are keyed by type; the order in the vector is the
// order on the card.
struct ShopEntry {
    std::string id;
    std::string title;
    std::vector<std::pair<ShopItemType, float>> content;
    PurchaseType type;
};

// The purchase items in display order; coin values count in millions.
const std::vector<ShopEntry>& Entries() {
    // In millions, 0.001f is 1,000 coins, 0.0055f is 5,500 and 0.012f is 12,000. The list is made
    // on the first call and lives until the program ends, so references to its entries stay valid.
    static const std::vector<ShopEntry> entries{
        {"ringballs.specialoffer",
         "Special offer",
         {{ShopItemType::Coin, 0.005f}},
         PurchaseType::SpecialOffer},
        {"ringballs.coins.small", "Handful of coins", {{ShopItemType::Coin, 0.001f}}, PurchaseType::CoinPack},
        {"ringballs.coins.medium", "Pile of coins", {{ShopItemType::Coin, 0.0055f}}, PurchaseType::CoinPack},
        {"ringballs.coins.large", "Chest of coins", {{ShopItemType::Coin, 0.012f}}, PurchaseType::CoinPack},
        {"ringballs.powerups",
         "Power-up bundle",
         {{ShopItemType::Undo, 5.0f}, {ShopItemType::PopOne, 5.0f}, {ShopItemType::RainbowBall, 5.0f}},
         PurchaseType::Bundle},
        {"ringballs.noads",
         "No ads + coins",
         {{ShopItemType::Coin, 0.002f}},
         PurchaseType::NoAds | PurchaseType::Bundle},
    };
    return entries;
}

constexpr engine::Color kOfferColor{0.85f, 0.35f, 0.6f, 1.0f};
constexpr int kCoinFlySortingOrder = 30;
constexpr int kCrystalCount = 10;
// BuildCard gives the label this name and Build looks it up by it; if the two differed, the item
// would get no extra text container.
const std::string kBonusName = "Bonus";

// The words before and after an amount: 5 of Undo reads "Undo x5".
std::pair<std::string, std::string> Affixes(ShopItemType type) {
    switch (type) {
        case ShopItemType::Coin:
            return {"", " coins"};
        case ShopItemType::Undo:
            return {"Undo x", ""};
        case ShopItemType::PopOne:
            return {"Bomb x", ""};
        case ShopItemType::RainbowBall:
            return {"Rainbow x", ""};
        case ShopItemType::Energy:
            return {"Energy x", ""};
    }
    // A type without a case gets two empty strings, so its amount would stand alone.
    return {};
}

engine::ui::Text& TextIn(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                         glm::vec2 size, float fontSize, const std::string& content = "") {
    return ScreenWidgets::Label(ScreenWidgets::Box(parent, name, center, size), content, fontSize);
}

ShopContentElement& ContentView(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                glm::vec2 size, std::pair<std::string, std::string> affixes,
                                float fontSize = 40) {
    // The label starts blank; only its place, font size and affixes are settled here. It sits on
    // the same object as the view that points to it.
    engine::GameObject& box = ScreenWidgets::Box(parent, name, center, size);
    ShopContentElement& view = box.AddComponent<ShopContentElement>();
    view._contentText = &ScreenWidgets::Label(box, "", fontSize);
    view._prefix = std::move(affixes.first);
    view._suffix = std::move(affixes.second);
    return view;
}

engine::ui::Text& CaptionOf(engine::ui::Button& button) {
    // The result is dereferenced without a test, so the button must have a text on or below it.
    // The callers pass buttons fresh from TextButton, made with an empty caption that becomes the
    // price text.
    return *button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
}

void BuildCard(engine::GameObject& page, const ShopEntry& entry, float y) {
    // Places on the card count from its middle, so its 960 units run from -480 to 480. The title
    // covers -460 to 0 and the buy button 210 to 450.
    engine::GameObject& card = ScreenWidgets::Box(page, entry.id, {0, y}, {960, 170});
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    ShopItemElement& element = card.AddComponent<ShopItemElement>();
    element.Id = entry.id;
    TextIn(card, "Title", {-230, 40}, {460, 70}, 48, entry.title);
    // The contents share the 460 units under the title equally. A single one is centred at -230.
    // Three get about 153 each, centred at about -383, -230 and -77, and a smaller font to fit.
    const float width = 460.0f / static_cast<float>(entry.content.size());
    for (size_t i = 0; i < entry.content.size(); ++i) {
        const ShopItemType type = entry.content[i].first;
        // Stored by type, so that the view for a given content can be found again; the type's
        // number in the name keeps the boxes of one card apart.
        element.ElementDictionary[type] =
            &ContentView(card, "Content " + std::to_string(static_cast<int>(type)),
                         {-460 + width * (static_cast<float>(i) + 0.5f), -40}, {width, 60}, Affixes(type),
                         entry.content.size() > 1 ? 26.0f : 40.0f);
    }
    // Only the three coin packs carry this flag. The no-ads entry holds coins too, but is marked
    // NoAds and Bundle and so gets no bonus label.
    if (HasFlag(entry.type, PurchaseType::CoinPack))
        ContentView(card, kBonusName, {95, 0}, {240, 70}, {"", "% more"}, 34);
    engine::ui::Button& buy = ScreenWidgets::TextButton(card, "Buy Button", "", {330, 0}, {240, 120});
    element._priceText = &CaptionOf(buy);
    // The handler keeps an ObjectRef and tests it at each click, so a click that comes after the
    // element is gone does nothing. The other buy buttons follow the same pattern.
    engine::ObjectRef<ShopItemElement> ref(element);
    buy.OnClick.Add([ref] {
        if (ref) ref->BuyButtonClicked();
    });
}

// A centred card with a title and a close cross; returns the cross.
engine::ui::Button& Card(engine::GameObject& object, const std::string& title, engine::GameObject*& card) {
    // Handed back through the reference parameter: callers put their widgets on the card, while
    // the view component goes on the object around it.
    card = &ScreenWidgets::Box(object, "Card", {0, 0}, {860, 760});
    ScreenWidgets::Fill(*card, ScreenWidgets::kCardColor);
    TextIn(*card, "Title", {0, 290}, {640, 110}, 56, title);
    return ScreenWidgets::TextButton(*card, "Close Button", "X", {370, 320}, {100, 100},
                                     ScreenWidgets::kCloseColor);
}

ContentBase& BuildSpecialOfferPopup(engine::GameObject& object) {
    engine::GameObject* card = nullptr;
    engine::ui::Button& close = Card(object, "Special offer", card);
    SpecialOfferPopup& view = object.AddComponent<SpecialOfferPopup>();
    view.CloseButton = &close;
    view._coinsText = &TextIn(*card, "Coins", {0, 130}, {700, 120}, 80);
    // The coins' place is the text's own object, so moving the text moves both.
    view._coinPos = &view._coinsText->gameObject();
    view._timerText = &TextIn(*card, "Timer", {0, 10}, {700, 80}, 48);
    // No click handler is added here, unlike on the other sale screens; the view is handed the
    // button itself.
    view._purchaseButton = &ScreenWidgets::TextButton(*card, "Purchase Button", "", {0, -200}, {420, 150});
    view._priceText = &CaptionOf(*view._purchaseButton);
    return view;
}

ContentBase& BuildBuyCoinPopup(engine::GameObject& object) {
    engine::GameObject* card = nullptr;
    engine::ui::Button& close = Card(object, "Need more coins?", card);
    BuyCoinPopup& view = object.AddComponent<BuyCoinPopup>();
    view.CloseButton = &close;
    ShopContentElement& coins = ContentView(*card, "Coins", {0, 110}, {700, 120}, {"", " coins"});
    // One label in two roles: the popup's amount text and the text of its Coin content. Whichever
    // is written last is what shows.
    view._purchaseAmountText = coins._contentText;
    view.ElementDictionary[ShopItemType::Coin] = &coins;
    engine::ui::Button& buy = ScreenWidgets::TextButton(*card, "Purchase Button", "", {0, -200}, {420, 150});
    view._totalPriceText = &CaptionOf(buy);
    engine::ObjectRef<BuyCoinPopup> ref(view);
    buy.OnClick.Add([ref] {
        if (ref) ref->OnPurchaseButtonClicked();
    });
    return view;
}

// The texts and picture of a coin sale on a card; returns the buy button.
engine::ui::Button& BuildItemSale(engine::GameObject& card, ItemSaleView& view) {
    view.itemNameText = &TextIn(card, "Name", {0, 180}, {700, 80}, 56);
    // Begins without a sprite; itemImage is what the picture can be set through later.
    view.itemImage =
        &ScreenWidgets::Icon(card, "Image", std::shared_ptr<const engine::Sprite>(), {-220, 40}, {160, 160});
    view.itemAmountText = &TextIn(card, "Amount", {80, 40}, {300, 100}, 64);
    view.itemDescriptionText = &TextIn(card, "Description", {0, -90}, {760, 90}, 36);
    engine::ui::Button& buy = ScreenWidgets::TextButton(card, "Purchase Button", "", {0, -250}, {420, 140});
    view.itemPriceText = &CaptionOf(buy);
    // Paid in coins.
    ScreenWidgets::Icon(buy.gameObject(), "Coin Icon", IconArt::Coin(), {-140, 0}, {80, 80});
    return buy;
}

// A card selling one item; its purchase button runs the view's action.
template <typename View, void (View::*Purchase)()>
ContentBase& BuildItemSaleScreen(engine::GameObject& object, const std::string& title) {
    // View is a screen class with a CloseButton and an ItemSaleView member that is also called
    // View. Purchase is fixed at compile time, so the click handler has to capture nothing but the
    // reference.
    engine::GameObject* card = nullptr;
    engine::ui::Button& close = Card(object, title, card);
    View& view = object.AddComponent<View>();
    view.CloseButton = &close;
    engine::ObjectRef<View> ref(view);
    // The view must already be on the object, because BuildItemSale writes the new widgets'
    // addresses into its fields.
    BuildItemSale(*card, view.View).OnClick.Add([ref] {
        if (ref) (ref.Get()->*Purchase)();
    });
    return view;
}

ContentBase& BuildBuyPowerUpPopup(engine::GameObject& object) {
    // A registered builder is given only the object, so the title and the purchase method are
    // bound in a small function of their own.
    return BuildItemSaleScreen<BuyPowerUpPopup, &BuyPowerUpPopup::OnPurchaseButtonClicked>(object,
                                                                                           "Power-up");
}

ContentBase& BuildPurchaseItemOverlay(engine::GameObject& object) {
    return BuildItemSaleScreen<PurchaseItemOverlay, &PurchaseItemOverlay::TryPurchase>(object,
                                                                                       "Buy with coins");
}

template <typename Overlay>
ContentBase& BuildResultOverlay(engine::GameObject& object, const std::string& title,
                                const std::string& line) {
    engine::GameObject* card = nullptr;
    engine::ui::Button& close = Card(object, title, card);
    // The view gets no pointer to this text, so the line stays as it is given here.
    TextIn(*card, "Text", {0, 0}, {700, 120}, 44, line);
    Overlay& view = object.AddComponent<Overlay>();
    view.CloseButton = &close;
    return view;
}

std::vector<platform::StoreProduct> LoadProducts() {
    try {
        return platform::StoreCatalog::Load(GameSetup::AssetsFolder() / "config" / "store.json");
    } catch (const std::runtime_error& error) {
        // A catalogue that cannot be loaded does not stop the game: the reason is logged and the
        // store starts with no products. Only std::runtime_error and types derived from it are
        // caught; any other exception passes on through Build.
        engine::Log::Error(error.what());
        return {};
    }
}

MovingCrystalAnimator& BuildCoinFly(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Coin Fly Canvas");
    engine::ui::RectTransform::Ensure(root).Stretch();
    root.AddComponent<engine::ui::CanvasScaler>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kCoinFlySortingOrder);
    // A box without size in the middle of the canvas, there only to hold the coins.
    engine::GameObject& object = ScreenWidgets::Box(root, "Coin Fly", {0, 0}, {0, 0});
    MovingCrystalAnimator& animator = object.AddComponent<MovingCrystalAnimator>();
    // Made once and shared by all ten coin images.
    const auto coinSprite = engine::Sprite::FromImage("Coin", IconArt::Coin());
    for (int i = 0; i < kCrystalCount; ++i) {
        engine::GameObject& crystal =
            ScreenWidgets::Box(object, "Coin " + std::to_string(i), {0, 0}, {60, 60});
        engine::ui::Image& coin = crystal.AddComponent<engine::ui::Image>();
        coin.SetSprite(coinSprite);
        // A coin in flight must not catch the taps meant for what lies under it.
        coin.SetRaycastTarget(false);
        // The coins are made in advance and stay hidden until they are switched on, so none shows
        // at the start.
        crystal.SetActive(false);
        animator._crystals.emplace_back(&crystal);
    }
    // The coins head for the scene's coin counter, which must exist by now to be found; the search
    // takes in inactive objects. Without a counter they head for an empty box 900 units above the
    // middle.
    if (CoinTextBehaviour* counter = scene.FindObjectOfType<CoinTextBehaviour>(true))
        animator._targetPosition = &counter->gameObject();
    else
        animator._targetPosition = &ScreenWidgets::Box(root, "Coin Target", {0, 900}, {0, 0});
    return animator;
}

}  // namespace

void ShopScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, SpecialOfferPopupParams::ContentType, &BuildSpecialOfferPopup);
    registry.Register(ContentKind::Popup, BuyCoinPopupParams::ContentType, &BuildBuyCoinPopup);
    registry.Register(ContentKind::Popup, BuyPowerUpPopupParams::ContentType, &BuildBuyPowerUpPopup);
    registry.Register(ContentKind::Overlay, PurchaseItemOverlayParams::ContentType,
                      &BuildPurchaseItemOverlay);
    // A lambda, because BuildResultOverlay also wants a title and a line, which a registered
    // builder is not given. The same goes for the failure overlay.
    registry.Register(ContentKind::Overlay, PurchaseSuccessfulOverlay::ContentType,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildResultOverlay<PurchaseSuccessfulOverlay>(object, "Purchase successful",
                                                                               "Enjoy your purchase!");
                      });
    registry.Register(ContentKind::Overlay, PurchaseFailedOverlay::ContentType,
                      [](engine::GameObject& object) -> ContentBase& {
                          return BuildResultOverlay<PurchaseFailedOverlay>(object, "Purchase failed",
                                                                           "Nothing was charged.");
                      });
}

void ShopScreens::BuildShopPage(engine::GameObject& shopPage) {
    engine::ui::Button& offer = ScreenWidgets::TextButton(shopPage, "Special Offer Button", "Special offer",
                                                          {-120, 540}, {700, 130}, kOfferColor);
    // The place counts from the button's middle. The button ends at -120 + 350 = 230 on the page
    // and the badge covers 240 to 460, which leaves a gap of 10.
    engine::GameObject& badge = ScreenWidgets::Box(offer.gameObject(), "Timer Badge", {470, 0}, {220, 90});
    ScreenWidgets::Fill(badge, ScreenWidgets::kCardColor);
    // Sized for the countdown's fixed 11-pixel digit spacing.
    offer.gameObject().AddComponent<SpecialOfferElement>()._timerText = &ScreenWidgets::Label(badge, "", 20);
    // The controller is looked up at each click and not captured, as Build creates it only after
    // the page is there. A click without a controller does nothing.
    offer.OnClick.Add([] {
        if (ShopController* shop = ShopController::Instance()) shop->OpenSpecialOfferPopup();
    });
    // Clear of the tab bar, raised over a banner.
    float y = 380.0f;
    // Cards are 170 high and 178 apart, which leaves gaps of 8. The six entries are centred at
    // 380, 202, 24, -154, -332 and -510, so the last one reaches down to -595; another entry would
    // need room below that.
    for (const ShopEntry& entry : Entries()) {
        BuildCard(shopPage, entry, y);
        y -= 178.0f;
    }
}

void ShopScreens::Build(engine::Scene& scene) {
    auto store = std::make_unique<platform::SandboxStore>(LoadProducts());
    // The sheet is built while the store is still owned here. After the move below the pointer is
    // null and *store would be invalid. Moving the pointer does not move the store itself, so its
    // address stays the same.
    SandboxStoreSheet::Build(scene, *store);
    platform::BillingService::Install(std::move(store));

    // Takes in the cards on inactive pages too, as the shop page need not be on screen at this
    // point.
    std::vector<ShopItemElement*> elements = scene.FindObjectsOfType<ShopItemElement>(true);
    const auto elementOf = [&elements](const std::string& id) -> ShopItemElement* {
        for (ShopItemElement* element : elements)
            if (element->Id == id) return element;
        return nullptr;
    };
    ShopController& shop = scene.CreateObject("ShopController").AddComponent<ShopController>();
    for (const ShopEntry& entry : Entries()) {
        PurchaseItem item{.Id = entry.id, .Type = entry.type};
        for (const auto& [type, value] : entry.content)
            item.Content[type] = SerializableRemoteFloat(false, "", value);
        // An entry without a card is still offered to the controller below, only with its Element
        // left unset.
        if (ShopItemElement* element = elementOf(entry.id)) {
            item.Element = element;
            // Only cards of coin packs have this child; for the others the extra text container
            // stays unset.
            if (engine::Transform* bonus = element->transform().Find(kBonusName))
                item.ExtraTextContainer = bonus->gameObject().GetComponent<ShopContentElement>();
        }
        // The items keep the order of Entries(). The move leaves item empty, which is fine as each
        // pass makes a new one.
        shop.PurchaseItems.push_back(std::move(item));
    }
    // Finds the offer button that BuildShopPage made, one more reason for the page to come first.
    for (SpecialOfferElement* button : scene.FindObjectsOfType<SpecialOfferElement>(true))
        shop._specialOfferButtons.emplace_back(button);
    BuildCoinFly(scene);
}
