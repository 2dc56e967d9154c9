/*
 * Builds the skin shop page from engine objects: it creates the widgets, stores their addresses in
 * the components' fields and links the clicks, leaving the behaviour to those components.
 * BuildSkinShopPage is the entry; it sets up the badge first, then the two tabs, the coin tab's
 * buttons and the tab buttons, and last the cover for the unlock's show. No tile is made here: a
 * tab gets an object template whose function builds one on demand. Click handlers hold ObjectRefs
 * and test them before use, so a click after an object is gone does nothing.
 */
#include "app/SkinShopScreens.h"

#include <string>

#include "ads/RewardedAdTrigger.h"
#include "app/ScreenWidgets.h"
#include "economy/skins/CoinSkinShopTab.h"
#include "economy/skins/ProgressRewardNotifierElement.h"
#include "economy/skins/ProgressSkinElement.h"
#include "economy/skins/SkinShopGetCoinButtonElement.h"
#include "economy/skins/SkinShopTabControl.h"
#include "economy/skins/UnlockRandomButtonElement.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr glm::vec2 kTileSize{300, 260};
// Height of the strip shared by the use button, the in-use mark and the lock texts. At 50 high it
// spans -125 to -75, inside the tile's lower edge at -130 and clear of the icon, which ends at 25
// - 85 = -60.
constexpr float kStripY = -100;
constexpr engine::Color kHighlightColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kLockedColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kInUseColor{0.18f, 0.55f, 0.3f, 1.0f};
constexpr engine::Color kActiveTabColor{0.35f, 0.45f, 0.8f, 1.0f};
constexpr engine::Color kPassiveTabColor{0.16f, 0.18f, 0.3f, 1.0f};
constexpr engine::Color kBadgeColor{0.93f, 0.25f, 0.25f, 1.0f};

// A tinted layer over the whole parent that lets touches through, so it can lie above or below a
// button without taking its taps.
engine::GameObject& Layer(engine::GameObject& parent, const std::string& name, engine::Color color) {
    engine::GameObject& layer = ScreenWidgets::FullScreen(parent, name);
    ScreenWidgets::Fill(layer, color).SetRaycastTarget(false);
    return layer;
}

// A tile: its icon, the highlight behind it, the unlocked view with the use button and the in-use
// mark, and the locked view.
template <typename Element>
Element& BuildTile(engine::GameObject& tile) {
    // Element must have the fields filled here, as SkinElement and ProgressSkinElement do. The
    // order of the children matters: the highlight is added before the icon to lie behind it, and
    // the locked layer last to shade everything else.
    engine::ui::RectTransform::Ensure(tile).SetSizeDelta(kTileSize);
    ScreenWidgets::Fill(tile, ScreenWidgets::kCardColor);
    Element& element = tile.AddComponent<Element>();
    element._highlight = &Layer(tile, "Highlight", kHighlightColor);
    element._highlight->SetActive(false);
    engine::GameObject& icon = ScreenWidgets::Box(tile, "Icon", {0, 25}, {170, 170});
    element._skinSetImage = &ScreenWidgets::Fill(icon, ScreenWidgets::kTextColor);
    element._skinSetImage->SetRaycastTarget(false);

    engine::GameObject& open = ScreenWidgets::FullScreen(tile, "Unlocked");
    element._openContainer = &open;
    element.useButton = &ScreenWidgets::TextButton(open, "Use Button", "Use", {0, kStripY}, {200, 50});
    // Takes the same place and size as the use button, so the mark and the button are alternatives
    // for one spot.
    engine::GameObject& inUse = ScreenWidgets::Box(open, "In Use", {0, kStripY}, {200, 50});
    ScreenWidgets::Fill(inUse, kInUseColor).SetRaycastTarget(false);
    ScreenWidgets::Label(inUse, "In use", 30);
    element._selectedMark = &inUse;

    element._closeContainer = &Layer(tile, "Locked", kLockedColor);
    return element;
}

// BuildTile has to run first, since it creates the _closeContainer that the lock text is put into.
void BuildCoinTile(engine::GameObject& tile) {
    SkinElement& element = BuildTile<SkinElement>(tile);
    ScreenWidgets::TextBox(*element._closeContainer, "Lock", {0, kStripY}, {260, 50}, "Locked", 30);
}

void BuildProgressTile(engine::GameObject& tile) {
    ProgressSkinElement& element = BuildTile<ProgressSkinElement>(tile);
    ScreenWidgets::TextBox(*element._closeContainer, "Level Caption", {-45, kStripY}, {130, 50}, "Level", 30);
    // Left empty here: the caption beside it is fixed, and only this text is handed to the element
    // to fill in.
    element._unlockText =
        &ScreenWidgets::TextBox(*element._closeContainer, "Level", {60, kStripY}, {90, 50}, "", 30);
}

// Static because BuildTab stores the template's address in the tab; a local one would leave that
// pointer dangling once the page is built.
const engine::ObjectTemplate& CoinTileTemplate() {
    static const engine::ObjectTemplate tile{"Coin Skin", &BuildCoinTile};
    return tile;
}

const engine::ObjectTemplate& ProgressTileTemplate() {
    static const engine::ObjectTemplate tile{"Progress Skin", &BuildProgressTile};
    return tile;
}

// Three tiles a row under the tab buttons.
engine::GameObject& TileGrid(engine::GameObject& tab) {
    // Three columns take 3 * 300 + 2 * 20 = 940 of the 1000 width, and three rows take 3 * 260 + 2
    // * 15 = 810, exactly the height. A change to kTileSize or the spacing has to be checked
    // against this box, which also ends 35 above the coin tab's buttons.
    engine::GameObject& grid = ScreenWidgets::Box(tab, "Tiles", {0, 55}, {1000, 810});
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize(kTileSize);
    layout.SetCellSpacing({20, 15});
    layout.SetColumnCount(3);
    return grid;
}

// The tab keeps the address of tile, not a copy, so the template must outlive it. The concrete tab
// type is returned so that the caller can go on to fill fields only that type has.
template <typename Tab>
Tab& BuildTab(engine::GameObject& page, const std::string& name, UnlockType unlockType,
              const engine::ObjectTemplate& tile) {
    engine::GameObject& object = ScreenWidgets::FullScreen(page, name);
    Tab& tab = object.AddComponent<Tab>();
    tab.unlockType = unlockType;
    tab._skinElementTemplate = &tile;
    tab._contentParent = &TileGrid(object);
    return tab;
}

// A button of the coin tab: its caption above a coin and an amount; returns the amount's text.
engine::ui::Text& CoinButton(engine::ui::Button& button, const std::string& caption) {
    engine::GameObject& object = button.gameObject();
    ScreenWidgets::TextBox(object, "Caption", {0, 35}, {400, 60}, caption, 40);
    ScreenWidgets::Fill(ScreenWidgets::Box(object, "Coin Icon", {-70, -35}, {50, 50}),
                        ScreenWidgets::kCoinColor)
        .SetRaycastTarget(false);
    // The amount starts empty; the caller passes the returned text to the element that owns the
    // number.
    return ScreenWidgets::TextBox(object, "Amount", {30, -35}, {200, 60}, "", 44);
}

// Has no label of its own, unlike a TextButton, because CoinButton adds a caption and an amount
// instead. The image is filled before the button is added and keeps its raycast target, which
// gives the button its touch area.
engine::ui::Button& PlainButton(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                engine::Color color) {
    engine::GameObject& object = ScreenWidgets::Box(parent, name, center, {420, 150});
    ScreenWidgets::Fill(object, color);
    return object.AddComponent<engine::ui::Button>();
}

void BuildCoinTabButtons(CoinSkinShopTab& tab, engine::GameObject& screen) {
    engine::GameObject& object = tab.gameObject();
    engine::ui::Button& unlock =
        PlainButton(object, "Unlock Random Button", {-230, -460}, ScreenWidgets::kButtonColor);
    UnlockRandomButtonElement& unlockElement = unlock.gameObject().AddComponent<UnlockRandomButtonElement>();
    unlockElement._priceText = &CoinButton(unlock, "Unlock random");
    tab._unlockRandomButtonElement = &unlockElement;
    // The handler may outlive the tab, so it keeps a checked reference instead of the plain
    // reference to tab.
    engine::ObjectRef<CoinSkinShopTab> ref(tab);
    unlock.OnClick.Add([ref] {
        if (ref) ref->UnlockRandomSet();
    });

    engine::ui::Button& getCoin =
        PlainButton(object, "Get Coin Button", {230, -460}, ScreenWidgets::kVideoColor);
    SkinShopGetCoinButtonElement& getCoinElement =
        getCoin.gameObject().AddComponent<SkinShopGetCoinButtonElement>();
    getCoinElement._coinAmount = &CoinButton(getCoin, "Watch video");
    // Looks up the child that CoinButton made on the line before; the name must match the one used
    // there, as the result is dereferenced unchecked.
    getCoinElement._coinIcon = getCoin.gameObject().transform().Find("Coin Icon")->gameObject();
    getCoinElement.SetRewardAdTrigger(
        ScreenWidgets::BlockingRewardedTrigger(screen, SkinShopScreens::GetCoinVideoReason));
    tab._skinShopGetCoinButtonElement = &getCoinElement;
}

// The label is added after both indicators so that neither covers it. The indicators keep their
// raycast targets, because the button's own object gets no image here.
SkinShopTabButtonElement& TabButton(engine::GameObject& page, const std::string& name,
                                    const std::string& caption, float x) {
    engine::GameObject& object = ScreenWidgets::Box(page, name, {x, 540}, {420, 100});
    // BuildSkinShopPage fetches this Button with GetComponent and uses it without a null check, so
    // it has to be added here.
    object.AddComponent<engine::ui::Button>();
    SkinShopTabButtonElement& element = object.AddComponent<SkinShopTabButtonElement>();
    element._activeIndicatorImage = &ScreenWidgets::FullScreen(object, "Active");
    ScreenWidgets::Fill(*element._activeIndicatorImage, kActiveTabColor);
    element._passiveIndicatorImage = &ScreenWidgets::FullScreen(object, "Passive");
    ScreenWidgets::Fill(*element._passiveIndicatorImage, kPassiveTabColor);
    ScreenWidgets::Label(object, caption, 44);
    return element;
}

}  // namespace

void SkinShopScreens::BuildSkinShopPage(engine::GameObject& page, engine::GameObject& pageTabButton,
                                        engine::GameObject& screen) {
    // Listening before anything tells of a level-up's set.
    engine::GameObject& badge =
        ScreenWidgets::Box(pageTabButton, "Progress Reward Badge", {55, 55}, {40, 40});
    ScreenWidgets::Fill(badge, kBadgeColor).SetRaycastTarget(false);
    // The notifier sits on the screen rather than on the badge, so hiding the badge does not
    // deactivate the object that carries the notifier.
    screen.AddComponent<ProgressRewardNotifierElement>()._icon = &badge;

    SkinShopTabControl& control = page.AddComponent<SkinShopTabControl>();
    CoinSkinShopTab& coinTab =
        BuildTab<CoinSkinShopTab>(page, "Coin Tab", UnlockType::Premium, CoinTileTemplate());
    SkinShopTab& progressTab =
        BuildTab<SkinShopTab>(page, "Progress Tab", UnlockType::Progress, ProgressTileTemplate());
    BuildCoinTabButtons(coinTab, screen);
    // _containerList and _buttons are matched by index: entry 0 is the coin tab and its button,
    // entry 1 the progress tab and its button. A new tab needs an entry in both lists at the same
    // position, since the loop below indexes the containers by the count of buttons.
    control._containerList = {&coinTab.gameObject(), &progressTab.gameObject()};
    control._buttons = {&TabButton(page, "Coins Tab", "Coins", -230),
                        &TabButton(page, "Levels Tab", "Levels", 230)};
    engine::ObjectRef<SkinShopTabControl> controlRef(control);
    for (std::size_t i = 0; i < control._buttons.size(); ++i) {
        engine::ObjectRef<SkinShopTabButtonElement> button = control._buttons[i];
        engine::ObjectRef<engine::GameObject> tabPage = control._containerList[i];
        button->GetComponent<engine::ui::Button>()->OnClick.Add([controlRef, button, tabPage] {
            // All three are tested together, so a click never switches the page without also
            // moving the button's highlight.
            if (!controlRef || !button || !tabPage) return;
            controlRef->OpenPage(*tabPage);
            controlRef->AnimateButton(*button);
        });
    }

    // Swallows every touch during the random unlock's show.
    engine::GameObject& blocker = ScreenWidgets::FullScreen(screen, "Unlock Blocker");
    // Fully transparent but still a raycast target, which is what stops the touches. It starts
    // inactive, as the page would otherwise be dead from the start; the coin tab gets it to switch
    // on and off.
    ScreenWidgets::Fill(blocker, {0.0f, 0.0f, 0.0f, 0.0f});
    blocker.SetActive(false);
    coinTab._raycastBlocker = &blocker;
}
