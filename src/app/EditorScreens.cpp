#include "app/EditorScreens.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "app/ScreenWidgets.h"
#include "editor/BallDropdown.h"
#include "editor/BallEditorView.h"
#include "editor/BallIdDefinitionDropdown.h"
#include "editor/BallPreviewBehaviour.h"
#include "editor/ContextMenuButton.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorBallChip.h"
#include "editor/EditorBallPicker.h"
#include "editor/EditorBallStrip.h"
#include "editor/EditorControls.h"
#include "editor/EditorDataController.h"
#include "editor/EditorLevelPlayer.h"
#include "editor/EditorViewController.h"
#include "editor/ExportLevelView.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorView.h"
#include "editor/PromptButton.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "editor/RuntimeEditorMediator.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "gameplay/BallNames.h"

namespace {

constexpr engine::Color kBarColor{0.08f, 0.09f, 0.16f, 0.92f};
constexpr engine::Color kPanelColor{0.13f, 0.15f, 0.25f, 1.0f};
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.97f, 1.0f};
constexpr engine::Color kDarkText{0.1f, 0.1f, 0.12f, 1.0f};
constexpr engine::Color kMenuButtonColor{0.3f, 0.42f, 0.85f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kChipSize = 56.0f;
// Far from the ring, where only the preview camera looks.
constexpr glm::vec3 kPreviewPlace{1000.0f, 0.0f, 0.0f};
constexpr float kPreviewCameraSize = 0.75f;

constexpr BallId kKinds[] = {BallId::Empty,    BallId::Yellow, BallId::Green, BallId::Blue,   BallId::Orange,
                             BallId::Dynamite, BallId::Disco,  BallId::Bomb,  BallId::Rainbow};
constexpr std::pair<BallIdDefinition, const char*> kDefinitions[] = {
    {BallIdDefinition::Specified, "Specified"},
    {BallIdDefinition::Random, "Random"},
    {BallIdDefinition::Easy, "Easy"},
    {BallIdDefinition::Hard, "Hard"}};

// A box held at a point of its parent's edge (anchor 0 to 1 on each axis), offset from it, so that it
// stays at that edge whatever the window's size.
engine::GameObject& EdgeBox(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                            glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& box = ScreenWidgets::Box(parent, name, {0, 0}, size);
    auto& rect = *box.GetComponent<engine::ui::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    return box;
}

engine::GameObject& Card(engine::GameObject& parent, const std::string& name, glm::vec2 size) {
    engine::GameObject& card = ScreenWidgets::Box(parent, name, {0, 0}, size);
    ScreenWidgets::Fill(card, ScreenWidgets::kCardColor);
    return card;
}

engine::ui::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                          glm::vec2 center, glm::vec2 size, float fontSize) {
    return ScreenWidgets::Label(ScreenWidgets::Box(parent, name, center, size), text, fontSize);
}

// A view of its own object over the whole editor, hidden until opened.
template <typename View>
View& AddView(engine::GameObject& root, const std::string& name) {
    engine::GameObject& object = ScreenWidgets::FullScreen(root, name);
    object.SetActive(false);
    return object.AddComponent<View>();
}

// A card whose view the next editor version fills in; its one button closes it.
template <typename View>
View& PlaceholderView(engine::GameObject& root, const std::string& name, const std::string& title) {
    View& view = AddView<View>(root, name);
    engine::GameObject& card = Card(view.gameObject(), "Card", {800, 420});
    Caption(card, "Title", title, {0, 90}, {740, 120}, 56);
    engine::ui::Button& close = ScreenWidgets::TextButton(card, "Close Button", "Close", {0, -110},
                                                          {360, 120}, ScreenWidgets::kCloseColor);
    engine::ObjectRef<View> self(view);
    close.OnClick.Add([self] {
        if (View* shown = self.Get()) shown->Close();
    });
    return view;
}

template <typename Item>
engine::ObjectTemplate MenuButtonTemplate(const std::string& name, glm::vec2 size, engine::Color color) {
    engine::ObjectTemplate button;
    button.name = name;
    button.build = [size, color](engine::GameObject& object) {
        engine::ui::RectTransform::Ensure(object).SetSizeDelta(size);
        ScreenWidgets::Fill(object, color);
        object.AddComponent<engine::ui::Button>();
        object.AddComponent<Item>().SetText(&ScreenWidgets::Label(object, "", size.y * 0.42f));
    };
    return button;
}

engine::GameObject& Row(engine::GameObject& parent, const std::string& name, glm::vec2 center, glm::vec2 size,
                        float spacing) {
    engine::GameObject& row = ScreenWidgets::Box(parent, name, center, size);
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

ContextMenuView& BuildOptionsMenu(engine::GameObject& root) {
    ContextMenuView& menu = AddView<ContextMenuView>(root, "Options Menu");
    engine::GameObject& card = Card(menu.gameObject(), "Card", {640, 780});
    Caption(card, "Title", "Level editor", {0, 320}, {600, 100}, 52);
    engine::GameObject& entries = ScreenWidgets::Box(card, "Entries", {0, -50}, {560, 620});
    auto& layout = entries.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    menu.SetSceneValues(&entries,
                        MenuButtonTemplate<ContextMenuButton>("Menu Entry", {560, 104}, kMenuButtonColor));
    return menu;
}

PromptView& BuildPrompt(engine::GameObject& root) {
    PromptView& prompt = AddView<PromptView>(root, "Prompt");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(prompt.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(prompt.gameObject(), "Card", {860, 520});
    engine::ui::Text& message = Caption(card, "Message", "", {0, 100}, {800, 240}, 48);
    message.SetWordWrap(true);
    engine::GameObject& buttons = Row(card, "Buttons", {0, -150}, {800, 130}, 30);
    prompt.SetSceneValues(
        &message, &buttons,
        MenuButtonTemplate<PromptButton>("Prompt Button", {340, 120}, ScreenWidgets::kButtonColor));
    return prompt;
}

engine::ui::Dropdown& DropdownWidget(engine::GameObject& parent, const std::string& name, glm::vec2 center) {
    engine::GameObject& object = ScreenWidgets::Box(parent, name, center, {520, 100});
    ScreenWidgets::Fill(object, kFieldColor);
    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    dropdown.SetItemHeight(84);
    engine::ui::Text& caption = ScreenWidgets::Label(object, "", 44);
    caption.SetColor(kDarkText);
    dropdown.SetCaptionText(&caption);
    return dropdown;
}

template <typename Dropdown, typename Option>
Dropdown& TypedDropdown(engine::ui::Dropdown& widget, std::vector<Option> options) {
    Dropdown& dropdown = widget.gameObject().AddComponent<Dropdown>();
    dropdown.SetOptions(std::move(options));
    dropdown.InspectorOptionsChanged();
    return dropdown;
}

engine::ui::Toggle& LabelledToggle(engine::GameObject& parent, const std::string& name, glm::vec2 center) {
    engine::GameObject& item = ScreenWidgets::Box(parent, name + " Toggle", center, {300, 110});
    ScreenWidgets::Fill(item, kBarColor);
    engine::GameObject& box = ScreenWidgets::Box(item, "Box", {-100, 0}, {64, 64});
    ScreenWidgets::Fill(box, kFieldColor);
    engine::GameObject& check = ScreenWidgets::Box(box, "Check", {0, 0}, {40, 40});
    auto& toggle = item.AddComponent<engine::ui::Toggle>();
    toggle.SetGraphic(&ScreenWidgets::Fill(check, ScreenWidgets::kButtonColor));
    Caption(item, "Caption", name, {40, 0}, {180, 100}, 44);
    return toggle;
}

// The preview object far off in the world and the camera that looks only at its layer.
engine::ui::CameraImage& BuildPreview(engine::GameObject& editor, BallPreviewBehaviour*& preview,
                                      engine::GameObject& frame) {
    engine::Scene& scene = editor.GetScene();
    engine::GameObject& object = scene.CreateObject("Ball Preview", &editor.transform());
    object.transform().SetPosition(kPreviewPlace);
    object.SetActive(false);
    preview = &object.AddComponent<BallPreviewBehaviour>();
    engine::GameObject& cameraObject = scene.CreateObject("Preview Camera", &editor.transform());
    cameraObject.transform().SetPosition(kPreviewPlace + glm::vec3(0.0f, 10.0f, 0.0f));
    cameraObject.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kPreviewCameraSize);
    camera.SetCullingMask(engine::Layers::MaskOf(BallPreviewBehaviour::kLayerName));
    // Drawn by the ball editor's picture only.
    camera.SetEnabled(false);
    auto& image = frame.AddComponent<engine::ui::CameraImage>();
    image.SetCamera(&camera);
    image.SetRaycastTarget(false);
    return image;
}

BallEditorView& BuildBallEditor(engine::GameObject& editor, engine::GameObject& root) {
    BallEditorView& view = AddView<BallEditorView>(root, "Ball Editor");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {900, 1180});
    Caption(card, "Title", "Ball", {0, 520}, {840, 100}, 56);
    engine::GameObject& frame = ScreenWidgets::Box(card, "Preview Frame", {0, 300}, {300, 300});
    ScreenWidgets::Fill(frame, kBarColor);
    BallEditorView::SceneValues values;
    BallPreviewBehaviour* preview = nullptr;
    BuildPreview(editor, preview, ScreenWidgets::Box(frame, "Preview Picture", {0, 0}, {300, 300}));
    values.preview = preview;

    Caption(card, "Chosen Label", "Chosen", {-320, 60}, {200, 100}, 40);
    std::vector<BallIdDefinitionDropdownOption> definitions;
    for (const auto& [definition, text] : kDefinitions) {
        BallIdDefinitionDropdownOption option;
        option.Text = text;
        option.IdDefinition = definition;
        definitions.push_back(option);
    }
    values.ballIdDefinitionDropdown = &TypedDropdown<BallIdDefinitionDropdown>(
        DropdownWidget(card, "Definition Dropdown", {110, 60}), std::move(definitions));

    engine::GameObject& kind = ScreenWidgets::Box(card, "Kind", {0, -80}, {860, 120});
    values.ballTypeContainer = &kind;
    Caption(kind, "Kind Label", "Kind", {-320, 0}, {200, 100}, 40);
    std::vector<BallDropdownOption> kinds;
    for (BallId id : kKinds) {
        BallDropdownOption option;
        option.Text = std::string(BallNames::Name(id));
        option.BallId = id;
        kinds.push_back(option);
    }
    values.ballTypeDropdown =
        &TypedDropdown<BallDropdown>(DropdownWidget(kind, "Kind Dropdown", {110, 0}), kinds);

    engine::GameObject& modifiers = ScreenWidgets::Box(card, "Modifiers", {0, -240}, {860, 130});
    values.modifiersContainer = &modifiers;
    values.iced = &LabelledToggle(modifiers, "Ice", {-170, 0});
    values.locked = &LabelledToggle(modifiers, "Lock", {170, 0});

    values.cancelButton = &ScreenWidgets::TextButton(card, "Cancel Ball Button", "Cancel", {-200, -470},
                                                     {340, 130}, ScreenWidgets::kCloseColor);
    values.saveButton = &ScreenWidgets::TextButton(card, "Save Ball Button", "Save", {200, -470}, {340, 130});
    view.SetSceneValues(std::move(values));
    return view;
}

engine::ObjectTemplate ChipTemplate() {
    engine::ObjectTemplate chip;
    chip.name = "Ball Chip";
    chip.build = [](engine::GameObject& object) {
        engine::ui::RectTransform::Ensure(object).SetSizeDelta({kChipSize, kChipSize});
        engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
        image.SetPreserveAspect(true);
        object.AddComponent<engine::ui::Button>();
        engine::ui::Text& marks = ScreenWidgets::Label(object, "", 24);
        marks.SetColor(kDarkText);
        marks.SetBold(true);
        object.AddComponent<EditorBallChip>().SetSceneValues(&image, &marks);
    };
    return chip;
}

void BuildStrip(engine::GameObject& root, const std::string& name, const std::string& title, float y,
                EditorBallStrip::List list) {
    engine::GameObject& strip = ScreenWidgets::Box(root, name, {0, y}, {1080, 84});
    ScreenWidgets::Fill(strip, kBarColor);
    Caption(strip, "Title", title, {-440, 0}, {180, 84}, 32);
    engine::GameObject& balls = Row(strip, "Balls", {90, 0}, {880, 84}, 6);
    balls.GetComponent<engine::ui::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
    balls.AddComponent<engine::ui::RectMask>();
    strip.AddComponent<EditorBallStrip>().SetSceneValues(list, &balls, ChipTemplate());
}

engine::ui::Button& ToolbarButton(engine::GameObject& bar, const std::string& name,
                                  const std::string& caption, float x,
                                  engine::Color color = kMenuButtonColor) {
    return ScreenWidgets::TextButton(bar, name, caption, {x, 0}, {230, 120}, color);
}

}  // namespace

void EditorScreens::RegisterLoadHooks(bool keepEditor) {
    if (!keepEditor) RuntimeEditorMediator::RegisterLoadHook();
}

void EditorScreens::Build(engine::Scene& scene) {
    // The ring's camera leaves the ball preview to its own camera.
    for (engine::Camera* camera : scene.FindObjectsOfType<engine::Camera>(true))
        camera->SetCullingMask(camera->CullingMask() &
                               ~engine::Layers::MaskOf(BallPreviewBehaviour::kLayerName));
    engine::GameObject& editor = scene.CreateObject("Level Editor");
    editor.AddComponent<EditorDataController>();
    EditorLevelPlayer& player = editor.AddComponent<EditorLevelPlayer>();

    engine::GameObject& canvas = scene.CreateObject("Editor Canvas", &editor.transform());
    engine::ui::RectTransform::Ensure(canvas).Stretch();
    canvas.AddComponent<engine::ui::CanvasScaler>();
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);

    EditorViewController::SceneValues values;
    engine::GameObject& open = EdgeBox(canvas, "Open Editor Button", {1, 1}, {-70, -400}, {120, 90});
    values.openEditorButton = &open;
    ScreenWidgets::Fill(open, kMenuButtonColor);
    ScreenWidgets::Label(open, "Edit", 36);
    engine::ui::Button& openButton = open.AddComponent<engine::ui::Button>();

    engine::GameObject& root = ScreenWidgets::FullScreen(canvas, "Editor Root");
    root.SetActive(false);
    values.editorRoot = &root;
    engine::GameObject& picker = ScreenWidgets::FullScreen(root, "Ball Picker");
    ScreenWidgets::Fill(picker, kClear);
    picker.AddComponent<EditorBallPicker>();
    // Over the in-game panel's buttons: the strips of the balls the ring does not show, and the tools.
    engine::GameObject& panel = EdgeBox(root, "Editor Panel", {0.5f, 0}, {0, 200}, {1080, 400});
    ScreenWidgets::Fill(panel, kPanelColor);
    BuildStrip(panel, "Centre Balls", "Centre", 130, EditorBallStrip::List::Central);
    BuildStrip(panel, "Waiting Balls", "Waiting", 35, EditorBallStrip::List::Upcoming);
    engine::GameObject& bar = ScreenWidgets::Box(panel, "Toolbar", {0, -110}, {1080, 160});
    engine::ui::Button& menu = ToolbarButton(bar, "Editor Menu Button", "Menu", -405);
    values.undoButton = &ToolbarButton(bar, "Editor Undo Button", "Undo", -135);
    values.redoButton = &ToolbarButton(bar, "Editor Redo Button", "Redo", 135);
    engine::ui::Button& close =
        ToolbarButton(bar, "Close Editor Button", "Close", 405, ScreenWidgets::kCloseColor);

    values.optionsMenu = &BuildOptionsMenu(root);
    values.ballEditor = &BuildBallEditor(editor, root);
    values.questEditor = &PlaceholderView<QuestEditorView>(root, "Quest Editor", "Quest editor");
    values.levelEditor = &PlaceholderView<LevelEditorView>(root, "Level Settings", "Level settings");
    values.levelSelectorView = &PlaceholderView<LevelSelectorView>(root, "Level Selector", "Select a level");
    values.importer = &PlaceholderView<ImportLevelView>(root, "Importer", "Import a level");
    values.exporter = &PlaceholderView<ExportLevelView>(root, "Exporter", "Export the level");
    values.prompt = &BuildPrompt(root);

    engine::GameObject& blocker = ScreenWidgets::FullScreen(root, "Blocker");
    ScreenWidgets::Fill(blocker, kShade);
    blocker.SetActive(false);
    values.fullScreenBlocker = &blocker;

    engine::GameObject& toastObject = EdgeBox(canvas, "Toast", {0.5f, 1}, {0, -450}, {900, 110});
    ScreenWidgets::Fill(toastObject, kBarColor).SetRaycastTarget(false);
    toastObject.SetActive(false);
    ToastView& toast = toastObject.AddComponent<ToastView>();
    toast.SetText(&ScreenWidgets::Label(toastObject, "", 44));
    editor.AddComponent<ToastController>().SetToast(&toast);

    engine::ui::Button* undo = values.undoButton.Get();
    engine::ui::Button* redo = values.redoButton.Get();
    EditorViewController& controller = editor.AddComponent<EditorViewController>();
    controller.SetSceneValues(std::move(values));
    controller.SetEnabled(false);
    EditorControls& controls = editor.AddComponent<EditorControls>();
    controls.SetSceneValues(&controller, &player);

    engine::ObjectRef<EditorViewController> editorRef(controller);
    engine::ObjectRef<EditorControls> controlsRef(controls);
    const auto onControls = [controlsRef](void (EditorControls::*action)()) {
        return [controlsRef, action] {
            if (EditorControls* found = controlsRef.Get()) (found->*action)();
        };
    };
    const auto onEditor = [editorRef](void (EditorViewController::*action)()) {
        return [editorRef, action] {
            if (EditorViewController* found = editorRef.Get()) (found->*action)();
        };
    };
    openButton.OnClick.Add(onControls(&EditorControls::OpenEditor));
    close.OnClick.Add(onControls(&EditorControls::CloseEditor));
    menu.OnClick.Add(onControls(&EditorControls::ToggleOptionsMenu));
    undo->OnClick.Add(onEditor(&EditorViewController::Undo));
    redo->OnClick.Add(onEditor(&EditorViewController::Redo));
}
