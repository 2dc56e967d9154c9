/*
 * Builds the score part of the in-game panel in code, with no scene file behind it. Small helpers
 * create child objects, place them by anchor and add images or texts; the builders then hand those
 * views to the score components. The floating texts and stars are not created here: they are
 * described by templates that live as long as the program, and the floating text controller gets
 * their addresses along with two parent transforms. The images and texts made here have raycasts
 * switched off, so the score views don't take presses from controls beneath them.
 */
#include "gameplay/panels/ScoreContent.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/IconArt.h"
#include "gameplay/score/ComboFloatingText.h"
#include "gameplay/score/DangerFloatingText.h"
#include "gameplay/score/FloatingStar.h"
#include "gameplay/score/FloatingTextController.h"
#include "gameplay/score/MultiplierController.h"
#include "gameplay/score/MultiplierFloatingText.h"
#include "gameplay/score/QuestsCompletedFloatingText.h"
#include "gameplay/score/ScoreMultiplierTimeElement.h"
#include "gameplay/score/ScoreTextBehaviour.h"
#include "gameplay/score/ShufflingFloatingText.h"

namespace {

constexpr engine::Color kBarColor{0.2f, 0.23f, 0.36f, 1.0f};
constexpr engine::Color kBadgeColor{0.85f, 0.35f, 0.75f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Measured from the panel's top edge, where a negative value goes down. The bar uses it as it is
// and the multiplier badge goes 120 further, to -380, so moving this moves both.
constexpr float kTopOffset = -260.0f;
constexpr float kComboScale = 1.5f;

// Painted once: every floating star shows it.
const std::shared_ptr<const engine::Sprite>& StarSprite() {
    // A function-local static is made on the first call, so the star is painted when a view first
    // needs it and not while the file's constants are being initialised. The static pointer keeps
    // the sprite alive until the program ends.
    static const std::shared_ptr<const engine::Sprite> sprite =
        engine::Sprite::FromImage("Star", IconArt::Star());
    return sprite;
}

// Makes a child that fills its parent, so it needs no size or position of its own and follows the
// parent's size.
engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform::Ensure(object).Stretch();
    return object;
}

engine::ui::Text& AddText(engine::GameObject& object, float size) {
    engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(size);
    text.SetColor(kWhite);
    return text;
}

// Sized so the longest text, at its largest, stays inside the screen.
template <typename FloatingText>
engine::ObjectTemplate TextTemplate(const char* name, float fontSize) {
    // The template outlives this call and its function runs for each object made from it, so the
    // font size is captured by value; a reference would be left dangling.
    return {name, [fontSize](engine::GameObject& object) {
                engine::ui::RectTransform::Ensure(object).SetSizeDelta({1000.0f, 140.0f});
                engine::ui::Text& text = AddText(object, fontSize);
                text.SetBold(true);
                // Keeps the text on one line, even when it is wider than the 1000-unit box.
                text.SetWordWrap(false);
                // The text is added before the behaviour because the behaviour is given a pointer
                // to it here.
                object.AddComponent<FloatingText>().SetTextObject(&text);
            }};
}

// A combo grows less than the other rising texts: "  10X COMBO" is the widest.
engine::ObjectTemplate ComboTemplate() {
    engine::ObjectTemplate combo = TextTemplate<ComboFloatingText>("Combo Text", 72.0f);
    // The init-capture copies the plain text builder before the assignment replaces it. If the
    // lambda called combo.build through a reference instead, it would end up calling itself.
    combo.build = [build = combo.build](engine::GameObject& object) {
        build(object);
        // The base builder has to run first, since it adds the ComboFloatingText looked up here.
        // Setting the scale after it overrides the component's own value for combos alone.
        object.GetComponent<ComboFloatingText>()->_targetScale = kComboScale;
    };
    return combo;
}

// This and the templates below are passed on by address, so they are kept at namespace scope and
// must not become locals of a builder. The star's function asks for the sprite only when a star is
// made.
const engine::ObjectTemplate kStar{"Floating Star", [](engine::GameObject& object) {
                                       engine::ui::RectTransform::Ensure(object).SetSizeDelta({48.0f, 48.0f});
                                       engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
                                       image.SetSprite(StarSprite());
                                       image.SetRaycastTarget(false);
                                       object.AddComponent<FloatingStar>();
                                   }};
const engine::ObjectTemplate kCombo = ComboTemplate();
const engine::ObjectTemplate kMultiply = TextTemplate<MultiplierFloatingText>("Multiply Text", 60.0f);
const engine::ObjectTemplate kDanger = TextTemplate<DangerFloatingText>("Danger Text", 72.0f);
const engine::ObjectTemplate kQuests =
    TextTemplate<QuestsCompletedFloatingText>("Quests Completed Text", 72.0f);
const engine::ObjectTemplate kShuffling = TextTemplate<ShufflingFloatingText>("Shuffling Text", 60.0f);

// Both anchors are the same point of the parent, so the size delta is the object's real size and
// the position is an offset from that point. For example, anchor {0.5, 1} with position {0, -260}
// lies 260 below the middle of the parent's top edge.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Sets no sprite, so the image shows as a plain area of the given colour.
engine::ui::Image& Fill(engine::GameObject& object, engine::Color color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

void BuildScoreText(engine::GameObject& panel) {
    engine::GameObject& bar = Box(panel, "Score Text", {0.5f, 1.0f}, {0.0f, kTopOffset}, {560.0f, 110.0f});
    Fill(bar, kBarColor);
    // Anchored to the middle of the bar's left edge and 60 to the right of it; at 84 high the icon
    // fits inside the 110-high bar.
    engine::GameObject& icon = Box(bar, "Star Icon", {0.0f, 0.5f}, {60.0f, 0.0f}, {84.0f, 84.0f});
    engine::ui::Image& star = icon.AddComponent<engine::ui::Image>();
    star.SetSprite(StarSprite());
    star.SetRaycastTarget(false);
    // Stretched over the whole bar, not just the space beside the star, so the number is laid out
    // against the bar's full width.
    engine::ui::Text& text = AddText(Stretched(bar, "Score"), 64.0f);
    bar.AddComponent<ScoreTextBehaviour>().SetViews(&star, &text);
}

void BuildMultiplierBadge(engine::GameObject& panel) {
    engine::GameObject& holder =
        Box(panel, "Score Multiplier", {0.5f, 1.0f}, {0.0f, kTopOffset - 120.0f}, {360.0f, 100.0f});
    // The badge is a separate child because the timer component sits on the holder and is handed
    // the badge's rect as a view. Both texts hang under the badge, so they move and hide together
    // with it.
    engine::GameObject& badge = Stretched(holder, "Badge");
    Fill(badge, kBadgeColor);
    engine::ui::Text& multiplier =
        AddText(Box(badge, "Multiplier", {0.0f, 0.5f}, {70.0f, 0.0f}, {120.0f, 100.0f}), 60.0f);
    // With centred pivots the multiplier covers 10 to 130 of the 360-wide badge and this timer 140
    // to 360, so the two don't overlap. A wider text on either side needs the other one changed
    // too.
    engine::ui::Text& timer =
        AddText(Box(badge, "Timer", {1.0f, 0.5f}, {-110.0f, 0.0f}, {220.0f, 100.0f}), 52.0f);
    holder.AddComponent<ScoreMultiplierTimeElement>().SetViews(&engine::ui::RectTransform::Ensure(badge),
                                                               &timer, &multiplier);
}

void BuildFloatingTexts(engine::GameObject& panel) {
    // Both parents have zero size and serve only as points from which the texts start: combos 300
    // above the panel's centre, the other messages at the centre itself.
    engine::GameObject& combo = Box(panel, "Combo Texts", {0.5f, 0.5f}, {0.0f, 300.0f}, {0.0f, 0.0f});
    engine::GameObject& info = Box(panel, "Info Texts", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Only a carrier for the pointers: it dies at the end of this function, while the templates
    // and the two parent objects it points to live on.
    FloatingTextController::SceneValues values;
    values.comboTextPrefab = &kCombo;
    values.floatingStarPrefab = &kStar;
    values.multiplyTextPrefab = &kMultiply;
    values.dangerTextPrefab = &kDanger;
    values.questCompletedTextPrefab = &kQuests;
    values.shufflingTextPrefab = &kShuffling;
    values.comboTextParent = &combo.transform();
    values.infoTextsParent = &info.transform();
    panel.GetScene()
        .CreateObject("Floating Texts", &panel.transform())
        .AddComponent<FloatingTextController>()
        .SetSceneValues(values);
}

}  // namespace

// The score text comes first: the floating texts look up its star icon when they are created.
void ScoreContent::Build(engine::GameObject& inGamePanel) {
    BuildScoreText(inGamePanel);
    BuildMultiplierBadge(inGamePanel);
    inGamePanel.GetScene()
        .CreateObject("Score Multiplier Controller", &inGamePanel.transform())
        .AddComponent<MultiplierController>();
    BuildFloatingTexts(inGamePanel);
}
