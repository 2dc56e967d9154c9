/*
 * Builds the chest widgets in code and hands their pointers to the components that drive them.
 * BuildChestButtons puts two buttons on the game page through one shared builder, RegisterScreens
 * registers the popup's builder for later use, and Build creates the controllers. The builders
 * here only lay out and wire: captions and pictures that depend on the game's state start empty,
 * and the components receive them through SetSceneValues.
 */
#include "app/ChestScreens.h"

#include <memory>
#include <string>

#include "app/ContentRegistry.h"
#include "app/ScreenWidgets.h"
#include "economy/chests/ChestButtonElement.h"
#include "economy/chests/ChestRewardIndicator.h"
#include "economy/chests/ChestRewardPopup.h"
#include "economy/chests/RewardController.h"
#include "economy/skins/SkinsController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "navigation/ContentTypes.h"

namespace {

// With centres at x -250 and 250, a width of 430 makes the buttons span -465 to -35 and 35 to 465,
// a gap of 70. A width of 500 or more would make them touch.
constexpr glm::vec2 kChestButtonSize{430, 340};
constexpr float kChestButtonsY = -430.0f;
constexpr glm::vec2 kTileSize{210, 240};
constexpr engine::Color kBarColor{0.08f, 0.09f, 0.16f, 1.0f};
constexpr engine::Color kFillColor{0.98f, 0.78f, 0.2f, 1.0f};
constexpr engine::Color kTileColor{0.28f, 0.32f, 0.5f, 1.0f};

// Makes a picture that keeps its proportions inside size and never takes a tap, so it cannot block
// a button beneath it. Without a sprite it starts empty, for a component to fill in later.
engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                           glm::vec2 size, std::shared_ptr<const engine::Sprite> sprite = nullptr) {
    engine::ui::Image& image =
        ScreenWidgets::Box(parent, name, center, size).AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void BuildChestButton(engine::GameObject& gamePage, const char* name, RewardChestType type, float x,
                      const std::string& caption) {
    // ChestButtonElement sits on the holder while everything visible hangs under the container, so
    // the visible part can be switched without touching the element's own object.
    engine::GameObject& holder = ScreenWidgets::Box(gamePage, name, {x, kChestButtonsY}, kChestButtonSize);
    engine::GameObject& container = ScreenWidgets::FullScreen(holder, "Container");
    ScreenWidgets::Fill(container, ScreenWidgets::kCardColor).SetRaycastTarget(false);
    Picture(container, "Chest", {0, 40}, {230, 230},
            engine::Sprite::FromImage(name, IconArt::Chest(type, false)));
    ScreenWidgets::TextBox(container, "Caption", {0, 140}, {400, 60}, caption, 40);

    engine::GameObject& progress = ScreenWidgets::Box(container, "Progress", {0, -125}, {380, 70});
    ScreenWidgets::Fill(progress, kBarColor).SetRaycastTarget(false);
    engine::GameObject& fillArea = ScreenWidgets::FullScreen(progress, "Fill");
    engine::ui::Image& fill = ScreenWidgets::Fill(fillArea, kFillColor);
    // Only a Filled image draws in proportion to its fill amount: 0 shows an empty bar, 0.5 would
    // show half of it. The bar starts empty until the element sets the amount.
    fill.SetType(engine::ui::Image::Type::Filled);
    fill.SetFillAmount(0.0f);
    fill.SetRaycastTarget(false);
    engine::ui::Text& text = ScreenWidgets::Label(progress, "", 40);

    // Takes the same place as the progress bar: 90 units high around y -125 it spans -170 to -80
    // and covers the bar's -160 to -90. Both are left active here, and the element gets both
    // containers, so the choice between them is not made in this builder.
    engine::GameObject& openArea = ScreenWidgets::Box(container, "Open", {0, -125}, {380, 90});
    engine::ui::Button& open =
        ScreenWidgets::TextButton(openArea, std::string(name) + " Button", "Open!", {0, 0}, {380, 90});

    holder.AddComponent<ChestButtonElement>().SetSceneValues({.rewardChestType = type,
                                                              .elementContainer = &container,
                                                              .progressContainer = &progress,
                                                              .openButtonContainer = &openArea,
                                                              .progressFillArea = &fill,
                                                              .progressText = &text,
                                                              .openButton = &open});
}

void BuildRewardIndicator(engine::GameObject& tile) {
    // The tile sets its own size because the popup's row has child width and height control turned
    // off and will not size it.
    engine::ui::RectTransform::Ensure(tile).SetSizeDelta(kTileSize);
    ScreenWidgets::Fill(tile, kTileColor).SetRaycastTarget(false);
    engine::ui::Image& icon = Picture(tile, "Icon", {0, 25}, {150, 150});
    engine::ui::Text& amount = ScreenWidgets::TextBox(tile, "Amount", {0, -85}, {200, 60}, "", 40);
    tile.AddComponent<ChestRewardIndicator>().SetSceneValues(&icon, &amount);
}

const engine::ObjectTemplate& RewardIndicatorTemplate() {
    // Static because the popup is given a pointer to the template and may use it long after this
    // call; a local object would leave that pointer dangling.
    static const engine::ObjectTemplate tile{"Reward", &BuildRewardIndicator};
    return tile;
}

ContentBase& BuildChestRewardPopup(engine::GameObject& object) {
    engine::ui::Button* close = nullptr;
    engine::GameObject& card = ScreenWidgets::Card(object, "Chest", {900, 1100}, &close);
    ChestRewardPopup& view = object.AddComponent<ChestRewardPopup>();
    view.CloseButton = close;
    engine::GameObject& rewards = ScreenWidgets::Box(card, "Rewards", {0, -170}, {860, kTileSize.y});
    // The row centres its tiles at their own size. Three tiles need 3 * 210 + 2 * 20 = 670 of the
    // 860 units; four need 900 and would spill over both ends, so more tiles call for a smaller
    // kTileSize or a wider row.
    auto& layout = rewards.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetSpacing(20);
    engine::ui::Button& open =
        ScreenWidgets::TextButton(card, "Open Chest Button", "Open", {0, -420}, {440, 140});
    // Shares its position and size with the open button, so the two must not be shown together;
    // the view receives both.
    engine::ui::Button& claim =
        ScreenWidgets::TextButton(card, "Claim Chest Button", "Claim", {0, -420}, {440, 140});
    view.SetSceneValues({.chestImage = &Picture(card, "Chest", {0, 200}, {380, 380}),
                         .rewardContainer = &rewards,
                         .rewardIndicator = &RewardIndicatorTemplate(),
                         .openButton = &open,
                         .claimButton = &claim});
    // The lambda captures the view by reference and must not run once the view is gone, which is
    // why the handler is wrapped with the view it depends on. The claim handler follows the same
    // rule.
    open.OnClick.Add(engine::WhileAlive(view, [&view] { view.OnOpenButtonClicked(); }));
    claim.OnClick.Add(engine::WhileAlive(view, [&view] { view.OnClaimButtonClicked(); }));
    return view;
}

}  // namespace

void ChestScreens::RegisterScreens(ContentRegistry& registry) {
    registry.Register(ContentKind::Popup, ContentTypes::ChestRewardPopup, &BuildChestRewardPopup);
}

void ChestScreens::BuildChestButtons(engine::GameObject& gamePage) {
    BuildChestButton(gamePage, LevelChestName, RewardChestType::Level, -250, "Levels");
    BuildChestButton(gamePage, StarChestName, RewardChestType::Star, 250, "Stars");
}

void ChestScreens::Build(engine::Scene& scene) {
    // The catalogue listens to the reward controller from its set-up, so the controller comes first.
    scene.CreateObject("RewardController").AddComponent<RewardController>();
    scene.CreateObject("SkinsController").AddComponent<SkinsController>();
}
