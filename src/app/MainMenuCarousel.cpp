/*
 * Builds the main menu's object tree: a masked, sideways scrolling strip of four pages, and a tab
 * bar along the bottom edge with one tab per page. A single table gives the pages their order and
 * look, and a page's index in it is also its order from the left and its place in the slider's
 * values. The order of building matters: pages and tabs come first, then the slider and the tab
 * bar are given pointers to them, and only then are the pages filled with content. A tab's click
 * goes to the slider, which opens the page.
 */
#include "app/MainMenuCarousel.h"

#include <array>
#include <memory>
#include <string>

#include "ads/BannerReserve.h"
#include "app/ChestScreens.h"
#include "app/EconomyScreens.h"
#include "app/LeaderboardScreens.h"
#include "app/MainMenuPages.h"
#include "app/ProfileScreens.h"
#include "app/RewardScreens.h"
#include "app/ScreenWidgets.h"
#include "app/ShopScreens.h"
#include "app/SkinShopScreens.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "navigation/BottomTabButtonsElement.h"
#include "navigation/ButtonAnimator.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/InterpolationAnimator.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/NewSliderSurfaceElement.h"

namespace {

// In canvas units. The active tab's 360 is greater than this, so that tab stands out above the
// bar.
constexpr float kTabBarHeight = 220.0f;
const ButtonAnimator::State kPassiveTab{150.0f, 180.0f, glm::vec3(0.8f), false};
const ButtonAnimator::State kActiveTab{220.0f, 360.0f, glm::vec3(1.1f), true};
constexpr engine::Color kBarColor{0.08f, 0.09f, 0.16f, 1.0f};
constexpr engine::Color kTabColor{0.22f, 0.27f, 0.45f, 1.0f};
constexpr engine::Color kActiveIconColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kInactiveIconColor{0.55f, 0.6f, 0.75f, 1.0f};

// One row describes both a page and its tab. The title is the heading on the page, and the caption
// is the shorter text on the tab. The name goes into the object names, such as "Shop Page" and
// "Shop Tab", and the main menu panel finds the shop tab by that path, so renaming the row breaks
// that lookup.
struct PageLook {
    const char* name;
    const char* title;
    const char* caption;
    engine::Color color;
    // The tab's picture, tinted by the tab's state.
    std::shared_ptr<engine::Image> (*icon)();
};

// In their order from the left.
constexpr std::array<PageLook, 4> kPages{{
    {"Shop", "Shop", "Shop", {0.2f, 0.16f, 0.3f, 1.0f}, &IconArt::BagShape},
    {"Leaderboard", "Leaderboard", "Ranks", {0.13f, 0.22f, 0.3f, 1.0f}, &IconArt::TrophyShape},
    {"Game", "Ring Balls", "Play", ScreenWidgets::kPanelColor, &IconArt::PlayShape},
    {"SkinShop", "Skin Shop", "Skins", {0.24f, 0.15f, 0.2f, 1.0f}, &IconArt::BallShape},
}};

// Shortens the calls below that need an object's rectangle.
engine::ui::RectTransform& Rect(engine::GameObject& object) {
    return engine::ui::RectTransform::Ensure(object);
}

// Makes a page with only its background and title; the rest is added at the end of Build. The
// position is left at zero because the strip's layout group places the pages side by side.
CarouselPage& BuildPage(engine::GameObject& content, const PageLook& look, int order) {
    engine::GameObject& page =
        ScreenWidgets::Box(content, std::string(look.name) + " Page", {0, 0}, {1080, 1920});
    ScreenWidgets::Fill(page, look.color);
    engine::GameObject& title = ScreenWidgets::Box(page, "Title", {0, 700}, {1000, 160});
    ScreenWidgets::Label(title, look.title, 96);
    CarouselPage& carouselPage = page.AddComponent<CarouselPage>();
    // The order has to match the page's index in the table, which the caller passes in.
    carouselPage.pageOrderFromLeft = order;
    return carouselPage;
}

// Makes a tab in its passive size and gathers its moving parts into an animator: the layout
// element, the rectangle, two icons, the two places for them and the caption.
CarouselButtonBehaviour& BuildTabButton(engine::GameObject& bar, const PageLook& look) {
    engine::GameObject& object = ScreenWidgets::Box(bar, std::string(look.name) + " Tab", {0, 0},
                                                    {kPassiveTab.MinWidth, kPassiveTab.Height});
    engine::ui::RectTransform& rect = Rect(object);
    // With the pivot at the bottom edge, a change of height, for instance from 180 to 360, makes
    // the tab grow upwards while its foot stays on the bar.
    rect.SetPivot({0.5f, 0.0f});
    ScreenWidgets::Fill(object, kTabColor);
    auto& button = object.AddComponent<CarouselButtonBehaviour>();

    auto animator = std::make_shared<ButtonAnimator>(kPassiveTab, kActiveTab);
    animator->Element = &object.AddComponent<engine::ui::LayoutElement>();
    // Each tab has the same flexible weight, so width left over in the bar is shared equally on
    // top of the tabs' minimum widths.
    animator->Element->SetFlexibleWidth(1);
    animator->ContainerTransform = &rect;
    // The icon places are one-unit boxes used for their position only. The active place is 20
    // units higher than the inactive one.
    animator->InactiveIconTransform =
        &Rect(ScreenWidgets::Box(object, "Inactive Icon Place", {0, 10}, {1, 1}));
    animator->ActiveIconTransform = &Rect(ScreenWidgets::Box(object, "Active Icon Place", {0, 30}, {1, 1}));
    // Both icons are built from the same picture and differ in tint. The first pass fills the
    // inactive slot of the animator and the second the active one.
    for (bool active : {false, true}) {
        engine::GameObject& icon =
            ScreenWidgets::Box(object, active ? "Active Icon" : "Inactive Icon", {0, 10}, {70, 70});
        engine::ui::Image& picture =
            ScreenWidgets::Fill(icon, active ? kActiveIconColor : kInactiveIconColor);
        picture.SetSprite(engine::Sprite::FromImage(look.name, look.icon()));
        // The picture takes no touches, so a press on the icon reaches the tab under it.
        picture.SetRaycastTarget(false);
        (active ? animator->ActiveIcon : animator->InactiveIcon) = &icon;
    }
    engine::GameObject& label = ScreenWidgets::Box(object, "Caption", {0, 0}, {300, 50});
    // The caption is tied to the tab's bottom edge, so it stays 30 units above it whatever the
    // tab's height. The position is set after the anchors because it is measured from them.
    Rect(label).SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    Rect(label).SetAnchoredPosition({0, 30});
    animator->Text = &ScreenWidgets::Label(label, look.caption, 34);

    // The animator is moved away here, so every part must be filled in before this line.
    object.AddComponent<InterpolationAnimator>().SetAnimatable(std::move(animator));
    return button;
}

}  // namespace

// The panel must sit under a canvas scaler, since the slider is given the one found among its
// parents.
engine::GameObject& MainMenuCarousel::Build(engine::GameObject& panel) {
    engine::Scene& scene = panel.GetScene();
    engine::GameObject& root = ScreenWidgets::FullScreen(panel, "Carousel");
    auto& scroller = root.AddComponent<engine::ui::ScrollRect>();
    // Pages lie side by side, so dragging is limited to the horizontal.
    scroller.SetVertical(false);
    auto& slider = root.AddComponent<NewCarouselSlider>();

    engine::GameObject& view = ScreenWidgets::FullScreen(root, "View");
    ScreenWidgets::Fill(view, ScreenWidgets::kPanelColor);
    // Cuts off the neighbouring pages, which lie outside the view's rectangle.
    view.AddComponent<engine::ui::RectMask>();
    view.AddComponent<NewSliderSurfaceElement>().SetSceneValues(&slider, &scroller);

    engine::GameObject& content = scene.CreateObject("Content", &view.transform());
    engine::ui::RectTransform& contentRect = Rect(content);
    // Anchor and pivot are both at the middle of the left edge, so at position zero the strip
    // starts at the view's left side and extends to the right. Scrolling to a later page means
    // moving it to negative x.
    contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // The layout group only positions the pages; their width and height stay those of their own
    // rectangles.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    scroller.SetContent(&contentRect);
    scroller.SetViewport(&Rect(view));

    engine::GameObject& bar = ScreenWidgets::Box(panel, "Bottom Tab Bar", {0, 0}, {0, kTabBarHeight});
    engine::ui::RectTransform& barRect = Rect(bar);
    // The anchors stretch from the left to the right edge, so the width of zero given above means
    // no difference from the panel's width. The height stays 220.
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetAnchoredPosition({0, 0});
    auto& barLayout = bar.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Tab heights are left to the tabs' own rectangles, because the active and passive states
    // differ in height. Alignment to the bottom keeps their feet in line.
    barLayout.SetChildControlHeight(false);
    barLayout.SetChildAlignment(engine::TextAnchor::LowerCenter);
    // Added empty now; it gets its values further down, once the buttons exist.
    auto& tabBar = bar.AddComponent<BottomTabButtonsElement>();
    bar.AddComponent<BannerReserve>();
    // The bar's background sits first, behind the buttons.
    engine::GameObject& background = ScreenWidgets::FullScreen(bar, "Background");
    ScreenWidgets::Fill(background, kBarColor);
    // Without this the layout group would give the background a slot of its own beside the tabs.
    background.AddComponent<engine::ui::LayoutElement>().SetIgnoreLayout(true);

    std::array<CarouselPage*, 4> pages{};
    std::vector<CarouselButtonBehaviour*> buttons;
    for (int i = 0; i < static_cast<int>(kPages.size()); ++i) {
        // The array's fixed size of 4 must follow the table's size, as this loop runs over the
        // table and writes into the array.
        pages[i] = &BuildPage(content, kPages[i], i);
        pages[i]->pageButton = &BuildTabButton(bar, kPages[i]);
        buttons.push_back(pages[i]->pageButton);
        // The click handler holds object references and not raw pointers, and checks both when it
        // runs, so a click does nothing once the slider or the page is gone.
        engine::ObjectRef<NewCarouselSlider> sliderRef(slider);
        engine::ObjectRef<CarouselPage> pageRef(pages[i]);
        pages[i]->pageButton->OnClick.Add([sliderRef, pageRef] {
            if (sliderRef && pageRef) sliderRef->OpenPage(pageRef.Get());
        });
    }

    // The indices repeat the table's order: 0 shop, 1 leaderboard, 2 game, 3 skin shop. Reordering
    // the table means changing these and the content calls below, or, for example, the shop's
    // content would land on another page.
    slider.SetSceneValues({.scaler = panel.GetComponentInParent<engine::ui::CanvasScaler>(),
                           .viewRoot = &Rect(view),
                           .contentRoot = &contentRect,
                           .scroller = &scroller,
                           .bottomTabButtonsElement = &tabBar,
                           .pages = {pages.begin(), pages.end()},
                           .shopPage = pages[0],
                           .leaderboardPage = pages[1],
                           .gamePage = pages[2],
                           .skinShopPage = pages[3]});
    // The button list is given away here and must not be used afterwards.
    tabBar.SetSceneValues({&slider, &bar.transform(), std::move(buttons)});
    // Built before its two users: the component that opens the account popup and the settings
    // button.
    ProfileController& profile = ProfileScreens::BuildProfileController(panel);
    root.AddComponent<MainMenuPages>().SetSceneValues(&slider, &profile);

    EconomyScreens::BuildPlayPage(pages[2]->gameObject());
    ChestScreens::BuildChestButtons(pages[2]->gameObject());
    ShopScreens::BuildShopPage(pages[0]->gameObject());
    LeaderboardScreens::BuildLeaderboardPage(*pages[1], slider);
    ProfileScreens::BuildSettingsButton(pages[2]->gameObject(), profile);
    // The top bar comes before the energy controller, which needs the button it returns.
    engine::GameObject& energyButton = EconomyScreens::BuildTopBar(panel);
    EconomyScreens::BuildEnergyController(scene, {&slider, pages[0], &energyButton});
    RewardScreens::BuildHourlyReward(pages[2]->gameObject(), pages[2]->pageButton->gameObject(), panel);
    SkinShopScreens::BuildSkinShopPage(pages[3]->gameObject(), pages[3]->pageButton->gameObject(), panel);
    // The game page is returned so that a caller can add to it, as the navigation demo does with
    // its buttons.
    return pages[2]->gameObject();
}
