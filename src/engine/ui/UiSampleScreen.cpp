/*
 * Builds the sample screen entirely in code. Build() makes the canvas and the event system, then
 * places the widgets by the offset of their centres, from the title at y 780 down to the scroll
 * list at -520. Box() makes the objects with a rectangle, Fill() gives them a coloured image and
 * Label() adds a text child. Parents come before their children, because the helpers take the
 * parent as an argument.
 */
#include "engine/ui/UiSampleScreen.h"

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

constexpr Color kPanel{0.2f, 0.23f, 0.36f, 1};
constexpr Color kField{0.95f, 0.95f, 0.97f, 1};
constexpr Color kDark{0.12f, 0.12f, 0.16f, 1};
constexpr Color kGrey{0.55f, 0.57f, 0.63f, 1};
constexpr Color kAccent{1.0f, 0.82f, 0.29f, 1};

// A box centred at the offset from its parent's centre.
GameObject& Box(Scene& scene, const char* name, GameObject& parent, glm::vec2 center, glm::vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return object;
}

Text& Label(Scene& scene, GameObject& parent, const std::string& content, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject& object = scene.CreateObject("Label", &parent.transform());
    RectTransform::Ensure(object).Stretch();
    // Set after Stretch(), so the -40 counts against the parent's width: in an 800 wide field the
    // text has 760.
    object.GetComponent<RectTransform>()->SetSizeDelta({-40, 0});
    Text& text = object.AddComponent<Text>();
    // Labels take no raycasts, so they do not catch presses meant for the control they lie on.
    text.SetRaycastTarget(false);
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetText(content);
    return text;
}

Image& Fill(GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void AddToggles(Scene& scene, GameObject& canvas) {
    // The row is exactly as wide as its content: three items of 280 and two gaps of 30 make 900.
    // The layout group places the items, so they are created at offset 0.
    GameObject& row = Box(scene, "Toggles", canvas, {0, 340}, {900, 120});
    HorizontalLayoutGroup& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(30);
    ToggleGroup& group = row.AddComponent<ToggleGroup>();
    const char* names[] = {"Easy", "Normal", "Hard"};
    for (const char* name : names) {
        GameObject& item = Box(scene, name, row, {0, 0}, {280, 120});
        Fill(item, kPanel);
        GameObject& check = Box(scene, "Check", item, {-100, 0}, {50, 50});
        Toggle& toggle = item.AddComponent<Toggle>();
        toggle.SetGraphic(&Fill(check, kAccent));
        // No toggle is turned on here. Switching off is not allowed by default, so the group's
        // Start() turns on the first one registered.
        toggle.SetGroup(&group);
        // Moved right by 40 to keep the name clear of the check mark, whose box covers -125 to -75
        // in the item.
        Label(scene, item, name, 40, UiSampleScreen::kTitleColor)
            .GetComponent<RectTransform>()
            ->SetAnchoredPosition({40, 0});
    }
}

void AddField(Scene& scene, GameObject& canvas) {
    GameObject& object = Box(scene, "Name Field", canvas, {0, 60}, {800, 110});
    Fill(object, kField);
    // The placeholder and the typed text share rectangle, size and alignment, so typing appears
    // where the placeholder stood.
    Text& placeholder = Label(scene, object, "Your name", 44, kGrey, TextAnchor::MiddleLeft);
    Text& text = Label(scene, object, "", 44, kDark, TextAnchor::MiddleLeft);
    InputField& field = object.AddComponent<InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(16);
}

void AddDropdown(Scene& scene, GameObject& canvas) {
    GameObject& object = Box(scene, "Dropdown", canvas, {0, -100}, {800, 110});
    Fill(object, kField);
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    dropdown.SetItemHeight(100);
    dropdown.SetCaptionText(&Label(scene, object, "", 44, kDark, TextAnchor::MiddleLeft));
    dropdown.SetOptions({{"Classic rings"}, {"Bright rings"}, {"Night rings"}});
}

void AddScrollList(Scene& scene, GameObject& canvas) {
    GameObject& view = Box(scene, "Scroll View", canvas, {0, -520}, {800, 560});
    Fill(view, kPanel);
    // The content is 1110 high and the view 560, so the rows outside the view have to be clipped.
    view.AddComponent<RectMask>();
    GameObject& content = Box(scene, "Content", view, {0, 0}, {0, 0});
    RectTransform& contentRect = *content.GetComponent<RectTransform>();
    // Anchors and pivot at the top edge make the content hang from the top of the view and extend
    // downwards, at the view's full width.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    constexpr int kItems = 10;
    // Ten rows of 100, nine gaps of 10 and a padding of 10 at both ends make 1110. The sum is
    // written out by hand and must follow any change to the row height, spacing or padding below.
    contentRect.SetSizeDelta({0, kItems * 100 + (kItems - 1) * 10 + 20});
    contentRect.SetAnchoredPosition({0, 0});
    VerticalLayoutGroup& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({10, 10, 10, 10});
    layout.SetSpacing(10);
    // Without this the layout could stretch the rows; they are meant to keep the preferred height
    // of 100 set below.
    layout.SetChildForceExpandHeight(false);
    for (int i = 1; i <= kItems; ++i) {
        GameObject& item = Box(scene, "Item", content, {0, 0}, {0, 100});
        item.AddComponent<LayoutElement>().SetPreferredHeight(100);
        // Odd rows are grey and even rows light, so that neighbours can be told apart while
        // scrolling.
        Fill(item, i % 2 ? kGrey : kField);
        Label(scene, item, "Level " + std::to_string(i), 40, kDark, TextAnchor::MiddleLeft);
    }
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
}

}  // namespace

GameObject& UiSampleScreen::Build(Scene& scene) {
    // Lives until Build() returns, so all the objects below are created within the batch.
    Scene::BatchScope batch(scene);
    GameObject& canvas = scene.CreateObject("Sample Canvas");
    RectTransform::Ensure(canvas);
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    GameObject& background = Box(scene, "Background", canvas, {0, 0}, {0, 0});
    background.GetComponent<RectTransform>()->Stretch();
    Fill(background, kBackgroundColor);

    GameObject& title = Box(scene, "Title", canvas, {0, 780}, {1000, 160});
    Text& titleText = title.AddComponent<Text>();
    titleText.SetFontSize(80);
    titleText.SetBold(true);
    titleText.SetColor(kTitleColor);
    // The tag colours just the word "UI"; the rest keeps kTitleColor.
    titleText.SetText("Ring Balls <color=#FFD24A>UI</color>");

    GameObject& button = Box(scene, "Play Button", canvas, {0, 560}, {520, 160});
    Fill(button, kButtonColor);
    button.AddComponent<Button>();
    Label(scene, button, "Play", 64, kTitleColor);

    AddToggles(scene, canvas);

    GameObject& bar = Box(scene, "Progress", canvas, {0, 200}, {800, 40});
    Fill(bar, kDark);
    GameObject& fill = Box(scene, "Fill", bar, {0, 0}, {0, 0});
    fill.GetComponent<RectTransform>()->Stretch();
    Image& fillImage = Fill(fill, kAccent);
    // The image keeps the full size of the bar, and the fill amount decides how much of it shows.
    // Progress is therefore changed through the amount, not through the rectangle.
    fillImage.SetType(Image::Type::Filled);
    fillImage.SetFillAmount(0.6f);

    AddField(scene, canvas);
    AddDropdown(scene, canvas);
    AddScrollList(scene, canvas);
    return canvas;
}

}  // namespace engine::ui
