/*
 * Builds a level's object tree in code and registers the builders as templates under resource
 * paths. The level builder puts the controllers on the root object, wires them to each other, and
 * adds the arrow, the thorns and the HUD. The HUD and the quest indicator look up further
 * templates by path while they are being built, so Register has to run before a level is made.
 * FillCatalogue is a separate step that gives a database its ball kinds, modifiers and icons, the
 * icons coming from one painted set that the whole process shares.
 */
#include "gameplay/level/LevelContent.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/BallArt.h"
#include "gameplay/BallContent.h"
#include "gameplay/BallNames.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/IcedBallModifierBehaviour.h"
#include "gameplay/IconArt.h"
#include "gameplay/LevelArt.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/LevelRecordLimits.h"
#include "gameplay/LockedBallModifierBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LoseConditionElement.h"
#include "gameplay/level/ThornsBehaviour.h"
#include "gameplay/quests/QuestElement.h"
#include "gameplay/quests/QuestIndicator.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/ThrowingBallController.h"

namespace {

// Given to each quest indicator as its movement duration.
constexpr float kQuestFlightSeconds = 0.6f;
constexpr float kHudTextSize = 28.0f;
// Shared by the indicator's root, its icon and its check mark, and part of the width check below,
// so a change here can make the row too narrow.
constexpr glm::vec2 kQuestSize{90.0f, 90.0f};
constexpr float kQuestSpacing = 30.0f;
constexpr float kQuestRowWidth = 360.0f;
// A quest takes 90 plus 30, so 120 units, and the 360 wide row has room for three. A higher quest
// limit stops the build here until the row is widened or the quests shrink.
static_assert(LevelRecordLimits::MaxQuests * (kQuestSize.x + kQuestSpacing) <= kQuestRowWidth);
// Under the panels (sorting order 0), so the end panels cover the level's counters.
constexpr int kHudSortingOrder = -1;
// The thorns lie under the balls, the aim arrow over them.
constexpr int kThornsSortingOrder = 0;
constexpr int kArrowSortingOrder = 5;
// Behind the counter's texts until the catalogue has an icon for the lose condition.
constexpr engine::Color kConditionBackgroundColor{0.2f, 0.23f, 0.36f, 1.0f};

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return parent.GetScene().CreateObject(name, &parent.transform());
}

// Both anchors sit at one point of the parent, so the size delta is the box's full size and the
// position is an offset from that point. The box therefore keeps its size when the parent changes
// shape, and an anchor of {1, 1} with a negative offset stays near the top right corner.
engine::GameObject& Box(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size) {
    engine::GameObject& object = Child(parent, name);
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::ui::Text& Label(engine::GameObject& parent, const char* name, glm::vec2 position,
                        const char* content) {
    engine::GameObject& object = Box(parent, name, {0.5f, 0.5f}, position, {160.0f, 40.0f});
    engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
    // The HUD's texts and pictures opt out of raycasts, so a press on them is not caught by the
    // counter.
    text.SetRaycastTarget(false);
    text.SetFontSize(kHudTextSize);
    text.SetText(content);
    return text;
}

engine::ui::Image& Icon(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = Box(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, kQuestSize);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// Stacks the quest's picture, the check mark and the count below them, then hands these views to
// the QuestIndicator on the same root. The quest picture has no sprite and the count no text yet,
// because a template does not know its quest.
void BuildQuestIndicator(engine::GameObject& root) {
    engine::ui::RectTransform::Ensure(root).SetSizeDelta(kQuestSize);
    engine::ui::Image& questIcon = Icon(root, "Icon");
    engine::ui::Image& completed = Icon(root, "Completed");
    completed.SetSprite(engine::Sprite::FromImage("Done", IconArt::Check()));
    // The mark has the same place and size as the quest's picture, so it starts switched off and a
    // fresh indicator does not look completed.
    completed.gameObject().SetActive(false);
    engine::GameObject& remaining = Box(root, "Remaining", {0.5f, 0.0f}, {0.0f, 0.0f}, {90.0f, 40.0f});
    engine::ui::Text& text = Label(remaining, "Count", {0.0f, 0.0f}, "");
    QuestIndicator& indicator = root.AddComponent<QuestIndicator>();
    indicator.SetViews(&questIcon, &completed, &text, &root.AddComponent<engine::Animator>());
    // Looked up when an indicator is built, so the particle's path must be registered by then.
    indicator.SetQuestParticlePrefab(engine::Resources::FindTemplate(LevelContent::kQuestParticlePath));
    indicator.SetMovementDuration(kQuestFlightSeconds);
}

// Leaves the image without a sprite, as the launching code supplies the picture.
// LoseConditionElement::LaunchDynamite also replaces the 40 by 40 size with that of the dynamite
// icon.
void BuildQuestParticle(engine::GameObject& root) {
    engine::ui::RectTransform::Ensure(root).SetSizeDelta({40.0f, 40.0f});
    root.AddComponent<engine::ui::Image>().SetRaycastTarget(false);
}

void BuildHud(engine::GameObject& level) {
    engine::GameObject& hud = Child(level, "Hud");
    engine::ui::RectTransform::Ensure(hud);
    hud.AddComponent<engine::ui::CanvasScaler>();
    hud.AddComponent<engine::ui::Canvas>().SetSortingOrder(kHudSortingOrder);

    engine::GameObject& quests = Box(hud, "Quests", {0.0f, 1.0f}, {190.0f, -75.0f}, {kQuestRowWidth, 110.0f});
    // Side by side, from the left: the most quests a level may have fit in the row.
    auto& row = quests.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // With child control and forced expansion switched off, the row only places the indicators and
    // leaves them the size their own builder gave them. Stretching would break the width sum
    // checked at the top.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetSpacing(kQuestSpacing);
    row.SetChildAlignment(engine::TextAnchor::UpperLeft);
    QuestElement& questElement = quests.AddComponent<QuestElement>();
    // Taken from the registry by path; Register adds the indicator template before the level
    // template that leads here.
    questElement.SetQuestIndicatorPrefab(engine::Resources::FindTemplate(LevelContent::kQuestIndicatorPath));
    questElement.SetQuestContainer(&quests.transform());

    engine::GameObject& condition =
        Box(hud, "LoseCondition", {1.0f, 1.0f}, {-110.0f, -70.0f}, {180.0f, 100.0f});
    engine::ui::Image& background = condition.AddComponent<engine::ui::Image>();
    background.SetColor(kConditionBackgroundColor);
    background.SetRaycastTarget(false);
    // Two labels share the box: the changing number sits 15 units below the middle, and the name
    // of what is counted 25 above it.
    engine::ui::Text& status = Label(condition, "Status", {0.0f, -15.0f}, "");
    engine::ui::Text& name = Label(condition, "Condition", {0.0f, 25.0f}, "");
    LoseConditionElement& element = condition.AddComponent<LoseConditionElement>();
    // The background also serves as the icon's place: LoseConditionElement sets the lose
    // condition's sprite on this image, and the plain colour is what shows without one.
    element.SetViews(&status, &background, &name);
    element.SetParticleImage(engine::Resources::FindTemplate(LevelContent::kDynamiteParticlePath));
}

// A picture lying in the ring's plane, its top towards the parent's back (the parent's -z axis).
engine::SpriteRenderer& FlatSprite(engine::GameObject& parent, const char* name,
                                   std::shared_ptr<const engine::Sprite> sprite, int sortingOrder) {
    engine::GameObject& object = Child(parent, name);
    // Turning by -90 degrees about x sends the picture's up axis (0, 1, 0) to (0, 0, -1), which
    // lays an upright sprite into the xz plane.
    object.transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Creates the five root components first and wires them afterwards, because they refer to each
// other in both directions: the spawn controller needs the throwing behaviour, and the throwing
// behaviour needs the spawn controller.
void BuildLevel(engine::GameObject& root) {
    LevelBehaviour& level = root.AddComponent<LevelBehaviour>();
    BallSpawnController& spawn = root.AddComponent<BallSpawnController>();
    BallSortingController& sorting = root.AddComponent<BallSortingController>();
    ThrowingBallBehaviour& throwing = root.AddComponent<ThrowingBallBehaviour>();
    ThrowingBallController& controller = root.AddComponent<ThrowingBallController>();
    level.SetControllers(&spawn, &controller, &sorting);

    // Just the four plain colours are handed over as spawnable. The special balls are known to the
    // catalogue, but they are not part of this list.
    std::vector<BallState> spawnable;
    for (BallId id : {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange}) {
        BallState ball;
        ball.BallId = id;
        // Marks the ball id set above as a definite choice.
        ball.IdDefinition = BallIdDefinition::Specified;
        spawnable.push_back(ball);
    }
    spawn.SetSpawnableBalls(std::move(spawnable));
    spawn.SetBallSortingController(&sorting);
    spawn.SetThrowingBallBehaviour(&throwing);
    throwing.SetBallSpawnController(&spawn);
    throwing.SetSortingController(&sorting);
    // An empty object that serves the sorting controller as the ring's centre; as a child of the
    // root it moves with the level.
    sorting.SetCenter(&Child(root, "Center"));

    engine::GameObject& arrow = Child(root, "Arrow");
    // The container's forward axis faces away from the aim; its picture points the other way, from the
    // centre ball through the ring at the aimed slot.
    engine::SpriteRenderer& arrowPicture =
        FlatSprite(arrow, "Arrow Picture", LevelArt::AimArrow(), kArrowSortingOrder);
    // Puts the picture halfway between the arrow's start and end on the container's -z axis. A
    // start of 1 and an end of 3 would give z = -2. The controller gets the container and not the
    // picture, so this offset stays fixed relative to the aim.
    arrowPicture.transform().SetLocalPosition(
        {0.0f, 0.0f, -(LevelArt::kArrowStart + LevelArt::kArrowEnd) * 0.5f});
    controller.SetArrowContainer(&arrow);
    engine::GameObject& thorns = Child(root, "Thorns");
    // The border picture is the one renderer in the list, so the glow acts on the same sprite that
    // draws the thorns.
    thorns.AddComponent<ThornsBehaviour>().SetGlowRenderers(
        {&FlatSprite(thorns, "Border", LevelArt::Thorns(), kThornsSortingOrder)});
    BuildHud(root);
}

// The drawn icons a level's catalogue hands out.
struct CatalogueIcons {
    SpecialBallIcons specialBalls;
    PowerUpIcons powerUps;
    SpritePtr coin;
    SpritePtr infiniteEnergy;
    // Index 0 holds the closed chests and index 1 the open ones, each keyed by chest type.
    std::array<RewardChestIcons, 2> chests;

    static CatalogueIcons Paint() {
        CatalogueIcons icons;
        for (BallSpecialty specialty :
             {BallSpecialty::Dynamite, BallSpecialty::Disco, BallSpecialty::Bomb, BallSpecialty::Rainbow})
            icons.specialBalls[specialty] = engine::Sprite::FromImage(std::string(BallNames::Name(specialty)),
                                                                      BallArt::SpecialBall(specialty));
        // Bomb and Rainbow reuse the ball pictures painted just above. Moved before that loop,
        // these lookups would find no picture and store empty icons.
        icons.powerUps = {{PowerUpType::Undo, engine::Sprite::FromImage("UndoPowerUp", IconArt::Undo())},
                          {PowerUpType::Bomb, icons.specialBalls[BallSpecialty::Bomb]},
                          {PowerUpType::Rainbow, icons.specialBalls[BallSpecialty::Rainbow]}};
        icons.coin = engine::Sprite::FromImage("Coin", IconArt::Coin());
        icons.infiniteEnergy = engine::Sprite::FromImage("InfiniteEnergy", IconArt::InfiniteEnergy());
        // Paints four pictures, two chest types times closed and open; the flag picks both the
        // array slot and the sprite's name.
        for (RewardChestType chest : {RewardChestType::Star, RewardChestType::Level})
            for (bool open : {false, true})
                icons.chests[open ? 1 : 0][chest] =
                    engine::Sprite::FromImage(open ? "OpenChest" : "Chest", IconArt::Chest(chest, open));
        return icons;
    }
};

}  // namespace

void LevelContent::Register() {
    // Runs on each call, ahead of the check below, so repeated calls rely on the ball content
    // coping with them itself.
    BallContent::Register();
    // The level template is registered last, so finding it means the three view templates are in
    // place too and a repeated call has nothing to add.
    if (engine::Resources::FindTemplate(kLevelPath)) return;
    engine::Resources::RegisterTemplate(kQuestParticlePath, {"QuestParticle", &BuildQuestParticle});
    // A flying dynamite icon is the same bare image as a quest particle.
    engine::Resources::RegisterTemplate(kDynamiteParticlePath, {"DynamiteParticle", &BuildQuestParticle});
    engine::Resources::RegisterTemplate(kQuestIndicatorPath, {"QuestIndicator", &BuildQuestIndicator});
    engine::Resources::RegisterTemplate(kLevelPath, {"Level", &BuildLevel});
}

void LevelContent::FillCatalogue(DatabaseController& database) {
    // Maps each ball id to its kind. The four colours carry no specialty, while each special ball
    // names the specialty that also keys its icon.
    database.SetBalls({{BallId::Yellow, {BallId::Yellow, BallSpecialty::None}},
                       {BallId::Green, {BallId::Green, BallSpecialty::None}},
                       {BallId::Blue, {BallId::Blue, BallSpecialty::None}},
                       {BallId::Orange, {BallId::Orange, BallSpecialty::None}},
                       {BallId::Dynamite, {BallId::Dynamite, BallSpecialty::Dynamite}},
                       {BallId::Disco, {BallId::Disco, BallSpecialty::Disco}},
                       {BallId::Bomb, {BallId::Bomb, BallSpecialty::Bomb}},
                       {BallId::Rainbow, {BallId::Rainbow, BallSpecialty::Rainbow}}});
    std::vector<std::unique_ptr<BallModifierBehaviour>> modifiers;
    modifiers.push_back(std::make_unique<IcedBallModifierBehaviour>());
    modifiers.push_back(std::make_unique<LockedBallModifierBehaviour>());
    // Each modifier asks for its visual by its own kind. The lookup goes through the template
    // registry, so the ball content must be registered before a catalogue is filled.
    for (auto& modifier : modifiers)
        modifier->VisualTemplate =
            engine::Resources::FindTemplate(BallContent::ModifierVisualPath(modifier->GetModifier()));
    // Hands the modifiers over to the database; the local vector must not be used after this line.
    database.SetBallModifiers(std::move(modifiers));
    // Painted once per process: every level's catalogue shows the same icons.
    static const CatalogueIcons icons = CatalogueIcons::Paint();
    database.SetPowerUpIcons(icons.powerUps);
    database.SetSpecialBallIcons(icons.specialBalls);
    database.SetCoinIcon(icons.coin);
    database.SetInfiniteEnergyIcon(icons.infiniteEnergy);
    database.SetRewardChestIcons(icons.chests);
}
