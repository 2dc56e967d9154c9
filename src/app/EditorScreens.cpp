/*
 * Builds the runtime level editor's interface in code: an open button, a toast and an inactive
 * editor root on one canvas, the root holding the ball picker, the bottom panel and a full-screen
 * view per task. Build functions create widgets, collect pointers in a values struct and hand that
 * to their view; Build then gathers the views for one EditorViewController. Opening, closing and
 * the menu go through EditorControls, undo and redo straight to the view controller. Creation
 * order matters, because later siblings draw over earlier ones and get clicks first.
 */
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
#include "editor/GeneralTab.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorItemView.h"
#include "editor/LevelSelectorView.h"
#include "editor/ModifierDropdown.h"
#include "editor/PromptButton.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "editor/QuestListItemView.h"
#include "editor/QuestListTab.h"
#include "editor/RuntimeEditorMediator.h"
#include "editor/SpecialTypeDropdown.h"
#include "editor/TabButtonView.h"
#include "editor/TabView.h"
#include "editor/ToastController.h"
#include "editor/ToastView.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
constexpr engine::Color kHintText{0.45f, 0.46f, 0.52f, 1.0f};
constexpr engine::Color kTabColor{0.22f, 0.26f, 0.42f, 1.0f};
constexpr engine::Color kMenuButtonColor{0.3f, 0.42f, 0.85f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
// For objects that must catch clicks without being seen, such as the ball picker and the
// repeatable field.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kChipSize = 56.0f;
// Far from the ring, where only the preview camera looks.
constexpr glm::vec3 kPreviewPlace{1000.0f, 0.0f, 0.0f};
constexpr float kPreviewCameraSize = 0.75f;

// The order here is the order in the ball editor's kind dropdown. Each option carries its own
// BallId, so reordering changes the display and not the meaning.
constexpr BallId kKinds[] = {BallId::Empty,    BallId::Yellow, BallId::Green, BallId::Blue,   BallId::Orange,
                             BallId::Dynamite, BallId::Disco,  BallId::Bomb,  BallId::Rainbow};
// The quest kind dropdown is filled with names alone, so a choice comes back as a position: 0 is
// MergeBalls and 3 is DestroySpecial. Reordering this list changes what a position means to the
// code that reads it.
constexpr QuestId kQuestKinds[] = {QuestId::MergeBalls, QuestId::MergeBallsOfType,
                                   QuestId::MergeBallWithModifier, QuestId::DestroySpecial};
// The level editor's tabs.
const std::string kGeneralTab = "General";
// Both tab names serve as captions and as the keys given to SelectTab and SetCurrentTab, so use
// the constants and do not repeat the text.
const std::string kQuestsTab = "Quests";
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
    // Equal anchors pin the box to one point, so its size is taken as it stands. The open button,
    // with anchor {1, 1}, offset -70 and width 120, lies 10 to 130 units in from the right edge if
    // its pivot is central.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(offset);
    return box;
}

// A bare card: unlike the one in ScreenWidgets it takes no title and returns no close button, so
// callers add what they need.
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
    // Hidden before the component is added, so a view is set up on an inactive object and does not
    // flash up while its widgets are being made.
    object.SetActive(false);
    return object.AddComponent<View>();
}

// The button closes the view.
template <typename View>
void CloseOnClick(engine::ui::Button& button, View& view) {
    // The handler holds a reference instead of the view itself, so a click after the view is
    // destroyed finds nothing and is ignored.
    engine::ObjectRef<View> self(view);
    button.OnClick.Add([self] {
        if (View* shown = self.Get()) shown->Close();
    });
}

// Returns a recipe, not an object: build runs later, once for each button made from the template.
// Item is the component that gets the label, so it needs a SetText.
template <typename Item>
engine::ObjectTemplate MenuButtonTemplate(const std::string& name, glm::vec2 size, engine::Color color) {
    engine::ObjectTemplate button;
    button.name = name;
    // Size and colour are captured by value because this function has returned by the time build
    // runs. The font follows the height: a 104-unit button gets 104 * 0.42, about 43.7.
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
    // With control and expansion off, the layout only positions the children and they keep the
    // sizes they set themselves. Templates used in a row must therefore set their own size.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

// The entries box is left empty and handed over with a template, from which the entries are made
// later. Five entries of 104 with 20 between them take 600 of its 620 units, so a longer menu
// needs a taller box.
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
    // The message is empty here and gets its text later, so it must wrap to stay inside its 800
    // units at any length.
    message.SetWordWrap(true);
    // Two prompt buttons of 340 with 30 between them take 710 of the row's 800 units; a third
    // would bring that to 1080.
    engine::GameObject& buttons = Row(card, "Buttons", {0, -150}, {800, 130}, 30);
    prompt.SetSceneValues(
        &message, &buttons,
        MenuButtonTemplate<PromptButton>("Prompt Button", {340, 120}, ScreenWidgets::kButtonColor));
    return prompt;
}

// Makes the widget without options. TypedDropdown or IndexSelector fills it, depending on whether
// a choice should carry a value or just a position.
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

// Puts the typed component on the same object as the plain widget, so both are destroyed together.
// Dropdown here is the template parameter, not the engine's class.
template <typename Dropdown, typename Option>
Dropdown& TypedDropdown(engine::ui::Dropdown& widget, std::vector<Option> options) {
    Dropdown& dropdown = widget.gameObject().AddComponent<Dropdown>();
    dropdown.SetOptions(std::move(options));
    // Has to follow SetOptions, so that the component reacts to the new list and not to the one
    // before it.
    dropdown.InspectorOptionsChanged();
    return dropdown;
}

// A toggle on the object, its check drawn in a box at the offset from the object's centre.
engine::ui::Toggle& CheckBox(engine::GameObject& object, glm::vec2 boxCenter) {
    engine::GameObject& box = ScreenWidgets::Box(object, "Box", boxCenter, {64, 64});
    ScreenWidgets::Fill(box, kFieldColor);
    engine::GameObject& check = ScreenWidgets::Box(box, "Check", {0, 0}, {40, 40});
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // The 40-unit square is the toggle's graphic, which shows while the toggle is on. The 64-unit
    // box around it belongs to no state and stays visible.
    toggle.SetGraphic(&ScreenWidgets::Fill(check, ScreenWidgets::kButtonColor));
    return toggle;
}

// The name is both the caption and, with a suffix, the object's name: "Ice" makes an object called
// "Ice Toggle".
engine::ui::Toggle& LabelledToggle(engine::GameObject& parent, const std::string& name, glm::vec2 center) {
    engine::GameObject& item = ScreenWidgets::Box(parent, name + " Toggle", center, {300, 110});
    ScreenWidgets::Fill(item, kBarColor);
    engine::ui::Toggle& toggle = CheckBox(item, {-100, 0});
    Caption(item, "Caption", name, {40, 0}, {180, 100}, 44);
    return toggle;
}

// A text field with a grey hint while it is empty.
engine::ui::InputField& TextField(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                  glm::vec2 size, const std::string& hint, float fontSize = 44) {
    engine::GameObject& object = ScreenWidgets::Box(parent, name, center, size);
    ScreenWidgets::Fill(object, kFieldColor);
    // Clips text longer than the field, which would otherwise run out over the neighbouring
    // widgets.
    object.AddComponent<engine::ui::RectMask>();
    // The hint and the typed text are two labels over the same area, and the input field switches
    // the hint off once there is text. Both exist before the field is added, so it can be given
    // them at once.
    engine::ui::Text& placeholder = ScreenWidgets::Label(object, hint, fontSize);
    placeholder.SetColor(kHintText);
    engine::ui::Text& text = ScreenWidgets::Label(object, "", fontSize);
    text.SetColor(kDarkText);
    auto& field = object.AddComponent<engine::ui::InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

// A caption left of its control, both in one row of the card.
engine::GameObject& LabelledRow(engine::GameObject& parent, const std::string& name, const std::string& label,
                                float y) {
    // Callers put their control at x 130. With a width of 520 it spans -130 to 390 inside the
    // row's -430 to 430, leaving the left part to the caption.
    engine::GameObject& row = ScreenWidgets::Box(parent, name, {0, y}, {860, 110});
    Caption(row, "Caption", label, {-270, 0}, {300, 100}, 40);
    return row;
}

// Turns a list of values into dropdown options that carry both text and value. The member pointer
// says which field of Option receives the value, so one template serves balls, modifiers and
// specials. Callers name just the Dropdown class; Option and Value are deduced from the pointer.
template <typename Dropdown, typename Option, typename Value, typename Names>
Dropdown& ValueSelector(engine::GameObject& parent, const std::string& name, Value Option::*field,
                        std::initializer_list<Value> values, Names names) {
    std::vector<Option> options;
    for (Value value : values) {
        Option option;
        option.Text = std::string(names(value));
        // For BallId::Yellow and the field BallDropdownOption::BallId this stores Yellow in the
        // option, next to the name made from it above.
        option.*field = value;
        options.push_back(option);
    }
    return TypedDropdown<Dropdown>(DropdownWidget(parent, name, {130, 0}), std::move(options));
}

// For choices without a typed value: the reader gets a position in the options, so their order
// must match what that reader expects.
engine::ui::Dropdown& IndexSelector(engine::GameObject& parent, const std::string& name,
                                    const std::vector<std::string>& options) {
    engine::ui::Dropdown& dropdown = DropdownWidget(parent, name, {130, 0});
    std::vector<engine::ui::DropdownOption> entries;
    for (const std::string& option : options) entries.push_back({option, nullptr});
    dropdown.SetOptions(std::move(entries));
    return dropdown;
}

QuestEditorView& BuildQuestEditor(engine::GameObject& root) {
    QuestEditorView& view = AddView<QuestEditorView>(root, "Quest Editor");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {900, 900});
    Caption(card, "Title", "Quest", {0, 360}, {840, 100}, 56);
    QuestEditorView::SceneValues values;
    std::vector<std::string> kinds;
    for (QuestId kind : kQuestKinds) kinds.emplace_back(BallNames::Name(kind));
    values.questType = &IndexSelector(LabelledRow(card, "Kind", "Kind", 220), "Quest Kind Dropdown", kinds);

    // The ball, modifier and special rows share y 80. Each is also handed over as a container, so
    // the view can show the one that suits the quest kind and hide the others as a whole.
    engine::GameObject& ball = LabelledRow(card, "Target Ball", "Ball", 80);
    values.ballDropdownContainer = &ball;
    // The list is written out instead of using kKinds because Empty is no target for a quest.
    values.ballDropdown =
        &ValueSelector<BallDropdown>(ball, "Target Ball Dropdown", &BallDropdownOption::BallId,
                                     {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange,
                                      BallId::Dynamite, BallId::Disco, BallId::Bomb, BallId::Rainbow},
                                     [](BallId id) { return BallNames::Name(id); });
    engine::GameObject& modifier = LabelledRow(card, "Target Modifier", "Modifier", 80);
    values.modifierDropdownContainer = &modifier;
    values.modifierDropdown = &ValueSelector<ModifierDropdown>(
        modifier, "Target Modifier Dropdown", &ModifierDropdownOption::Modifier,
        {BallModifier::IceBall, BallModifier::LockedBall},
        [](BallModifier id) { return BallNames::Name(id); });
    engine::GameObject& special = LabelledRow(card, "Target Special", "Special", 80);
    values.specialTypeDropdownContainer = &special;
    values.specialTypeDropdown = &ValueSelector<SpecialTypeDropdown>(
        special, "Target Special Dropdown", &SpecialTypeDropdownOption::SpecialityId,
        {BallSpecialty::Dynamite, BallSpecialty::Disco, BallSpecialty::Bomb, BallSpecialty::Rainbow},
        [](BallSpecialty id) { return BallNames::Name(id); });

    values.requiredAmount = &TextField(LabelledRow(card, "Required", "Required", -60), "Required Field",
                                       {130, 0}, {520, 100}, "0");
    values.closeButton = &ScreenWidgets::TextButton(card, "Cancel Quest Button", "Cancel", {-200, -330},
                                                    {340, 130}, ScreenWidgets::kCloseColor);
    values.okButton = &ScreenWidgets::TextButton(card, "Save Quest Button", "OK", {200, -330}, {340, 130});
    // The struct is moved out, so pointers have to be put into it before this point.
    view.SetSceneValues(std::move(values));
    return view;
}

GeneralTab& BuildGeneralTab(engine::GameObject& page) {
    GeneralTab& tab = page.AddComponent<GeneralTab>();
    GeneralTab::SceneValues values;
    // Countdown is position 0 and Moves position 1. The tab gets no other hint of which is which,
    // so the order is part of the contract.
    values.loseConditionDropdown = &IndexSelector(LabelledRow(page, "Lose Condition", "Lost by", 300),
                                                  "Lose Condition Dropdown", {"Countdown", "Moves"});
    // Seconds and moves sit at the same y of 160, each in its own container, because a level is
    // lost by one or the other.
    engine::GameObject& seconds = LabelledRow(page, "Seconds", "Seconds", 160);
    values.timerCoundownContainer = &seconds;
    values.timeInSeconds = &TextField(seconds, "Seconds Field", {130, 0}, {520, 100}, "0");
    engine::GameObject& moves = LabelledRow(page, "Moves", "Moves", 160);
    values.remainingBallsContainer = &moves;
    values.remainingBalls = &TextField(moves, "Moves Field", {130, 0}, {520, 100}, "0");
    values.placedBallCount = &TextField(LabelledRow(page, "Ring Size", "Ring size", 20), "Ring Size Field",
                                        {130, 0}, {520, 100}, "0");
    engine::GameObject& repeatable = ScreenWidgets::Box(LabelledRow(page, "Repeatable", "Repeatable", -120),
                                                        "Repeatable Toggle", {130, 0}, {520, 100});
    // The whole field takes the click.
    ScreenWidgets::Fill(repeatable, kClear);
    // Placed 220 left of the field's centre, the 64-unit box starts 8 units inside the left edge
    // of the 520-unit field.
    values.isRepeatableToggle = &CheckBox(repeatable, {-220, 0});
    tab.SetSceneValues(std::move(values));
    return tab;
}

// The builder captures nothing and makes a fresh set of widgets and values on each run, so list
// items share no state.
engine::ObjectTemplate QuestItemTemplate() {
    engine::ObjectTemplate item;
    item.name = "Quest Item";
    item.build = [](engine::GameObject& object) {
        // The quest list's layout does not size its children, so the row has to set its own size
        // here.
        engine::ui::RectTransform::Ensure(object).SetSizeDelta({880, 110});
        ScreenWidgets::Fill(object, kBarColor);
        QuestListItemView::SceneValues values;
        values.nameView = &Caption(object, "Quest Name", "", {-250, 20}, {360, 60}, 34);
        values.requiredAmountView = &Caption(object, "Quest Amount", "", {-250, -28}, {360, 50}, 30);
        values.editButton =
            &ScreenWidgets::TextButton(object, "Edit Quest Button", "Edit", {150, 0}, {200, 90});
        values.deleteButton = &ScreenWidgets::TextButton(object, "Delete Quest Button", "Delete", {350, 0},
                                                         {200, 90}, ScreenWidgets::kCloseColor);
        object.AddComponent<QuestListItemView>().SetSceneValues(std::move(values));
    };
    return item;
}

QuestListTab& BuildQuestListTab(engine::GameObject& page) {
    QuestListTab& tab = page.AddComponent<QuestListTab>();
    // Four rows of 110 with 14 between them take 482 of the list's 500 units.
    engine::GameObject& list = ScreenWidgets::Box(page, "Quests", {0, 90}, {880, 500});
    auto& layout = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(14);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    QuestListTab::SceneValues values;
    values.contentRoot = &list;
    values.itemTemplate = QuestItemTemplate();
    // The buttons are created on the page, outside the list, so clearing or refilling the list
    // leaves them alone.
    values.addButton =
        &ScreenWidgets::TextButton(page, "Add Quest Button", "Add quest", {-220, -250}, {400, 110});
    values.deleteAllButton = &ScreenWidgets::TextButton(page, "Delete All Quests Button", "Delete all",
                                                        {220, -250}, {400, 110}, ScreenWidgets::kCloseColor);
    tab.SetSceneValues(std::move(values));
    return tab;
}

// Creates a button and a page for each tab in one loop, registers them with the tab view, and only
// then fills the pages with their contents. The data controller is needed so that the chosen tab
// is remembered outside the view.
LevelEditorView& BuildLevelEditor(engine::GameObject& root, EditorDataController& data) {
    LevelEditorView& view = AddView<LevelEditorView>(root, "Level Settings");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {960, 1080});
    Caption(card, "Title", "Level", {0, 460}, {840, 100}, 56);
    TabView& tabs = view.gameObject().AddComponent<TabView>();
    std::vector<TabView::Tab> tabList;
    // Taken before the tabs are set, which is fine because the handlers look the view up when
    // clicked, not while the loop runs.
    engine::ObjectRef<TabView> tabsRef(tabs);
    // Buttons of 380 at x -200 and 200 leave 20 between them. The order of the two entries also
    // fixes the tab indexes used further down.
    for (const auto& [name, x] : {std::pair<std::string, float>{kGeneralTab, -200}, {kQuestsTab, 200}}) {
        engine::ui::Button& button =
            ScreenWidgets::TextButton(card, name + " Tab Button", name, {x, 340}, {380, 110}, kTabColor);
        auto& look = button.gameObject().AddComponent<TabButtonView>();
        look.SetSceneValues(button.GetComponent<engine::ui::Image>(), kTabColor, kMenuButtonColor);
        // The name is copied into the handler, since the loop's binding is gone long before a
        // click comes.
        button.OnClick.Add([tabsRef, name = name] {
            if (TabView* found = tabsRef.Get()) found->SelectTab(name);
        });
        // Both pages take the same place on the card. The tab view gets each page with its button
        // so that it can switch between them.
        engine::GameObject& page = ScreenWidgets::Box(card, name + " Page", {0, -80}, {900, 700});
        tabList.push_back({name, &look, &page});
    }
    tabs.SetTabs(std::move(tabList));
    engine::ObjectRef<EditorDataController> dataRef(data);
    // Passes each change on to the data controller, which thus knows the current tab without
    // asking this view.
    tabs.TabChanged().Add([dataRef](const std::string& name) {
        if (EditorDataController* found = dataRef.Get()) found->SetCurrentTab(name);
    });
    LevelEditorView::SceneValues values;
    values.tabView = &tabs;
    // Index 0 is the General page and index 1 the Quests page, as in the loop above. SetTabs must
    // have run, or there would be no entries to index.
    values.generalTab = &BuildGeneralTab(*tabs.Tabs()[0].View.Get());
    values.questsTab = &BuildQuestListTab(*tabs.Tabs()[1].View.Get());
    view.SetSceneValues(std::move(values));
    engine::ui::Button& close = ScreenWidgets::TextButton(card, "Close Level Editor Button", "Close",
                                                          {0, -460}, {360, 110}, ScreenWidgets::kCloseColor);
    CloseOnClick(close, view);
    return view;
}

// The list is a masked viewport with a taller content object that the scroller moves inside it.
// The content starts empty and gets its rows later from the item template.
LevelSelectorView& BuildLevelSelector(engine::GameObject& root) {
    LevelSelectorView& view = AddView<LevelSelectorView>(root, "Level Selector");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {900, 1500});
    Caption(card, "Title", "Select a level", {0, 660}, {840, 100}, 56);
    engine::GameObject& viewport = ScreenWidgets::Box(card, "Levels", {0, 0}, {820, 1140});
    ScreenWidgets::Fill(viewport, kBarColor);
    viewport.AddComponent<engine::ui::RectMask>();
    auto& scroller = viewport.AddComponent<engine::ui::ScrollRect>();
    scroller.SetHorizontal(false);
    engine::GameObject& content = viewport.GetScene().CreateObject("Content", &viewport.transform());
    auto& contentRect = engine::ui::RectTransform::Ensure(content);
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top, added rows extend it downwards and the first row stays where it was.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({10, 10, 10, 10});
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Gives the content the height of its rows, which the scroller needs to know how far it can
    // go. Ten rows take 20 + 960 + 90 = 1070 and fit in 1140; eleven take 1176 and scroll.
    content.AddComponent<engine::ui::ContentSizeFitter>();
    scroller.SetContent(&contentRect);
    engine::ObjectTemplate item;
    item.name = "Level Item";
    // The row sets its own 760 by 96 size because the layout leaves child sizes alone.
    item.build = [](engine::GameObject& object) {
        engine::ui::RectTransform::Ensure(object).SetSizeDelta({760, 96});
        ScreenWidgets::Fill(object, kMenuButtonColor);
        object.AddComponent<engine::ui::Button>();
        object.AddComponent<LevelSelectorItemView>().SetText(&ScreenWidgets::Label(object, "", 44));
    };
    view.SetSceneValues(&content, std::move(item));
    CloseOnClick(ScreenWidgets::TextButton(card, "Close Selector Button", "Close", {0, -660}, {360, 110},
                                           ScreenWidgets::kCloseColor),
                 view);
    return view;
}

// The error under a field: a box shown while there is one, holding its text.
engine::ui::Text& ErrorBox(engine::GameObject& card, const std::string& name, glm::vec2 center,
                           glm::vec2 size) {
    // The caller gets the text back, not the box; the box can be reached as the text's parent.
    engine::GameObject& box = ScreenWidgets::Box(card, name, center, size);
    // The box takes no clicks, so while shown it does not get in the way of what lies under it.
    ScreenWidgets::Fill(box, ScreenWidgets::kCloseColor).SetRaycastTarget(false);
    box.SetActive(false);
    engine::ui::Text& text = ScreenWidgets::Label(box, "", 32);
    text.SetWordWrap(true);
    // Shows the message literally, so angle brackets in it are not read as markup.
    text.SetRichText(false);
    return text;
}

ExportLevelView& BuildExporter(engine::GameObject& root) {
    ExportLevelView& view = AddView<ExportLevelView>(root, "Exporter");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {860, 640});
    Caption(card, "Title", "Export the level", {0, 230}, {800, 100}, 56);
    ExportLevelView::SceneValues values;
    // The field accepts any text and only its hint asks for a number, so the view has to check the
    // input. The error box below is there for input it turns down.
    values.idInput = &TextField(LabelledRow(card, "Level Id", "Level id", 90), "Level Id Field", {130, 0},
                                {520, 100}, "a number");
    values.invalidInputError = &ErrorBox(card, "Level Id Error", {0, -40}, {760, 80});
    values.cancelButton = &ScreenWidgets::TextButton(card, "Cancel Export Button", "Cancel", {-200, -220},
                                                     {340, 130}, ScreenWidgets::kCloseColor);
    values.exportButton =
        &ScreenWidgets::TextButton(card, "Export Button", "Export", {200, -220}, {340, 130});
    view.SetSceneValues(std::move(values));
    return view;
}

// Much like the exporter, but with one large field for a whole level's text, a small font and an
// error box that can hold several lines.
ImportLevelView& BuildImporter(engine::GameObject& root) {
    ImportLevelView& view = AddView<ImportLevelView>(root, "Importer");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {1000, 1500});
    Caption(card, "Title", "Import a level", {0, 660}, {900, 100}, 56);
    ImportLevelView::SceneValues values;
    engine::ui::InputField& field =
        TextField(card, "Level Text Field", {0, 130}, {920, 900}, "Paste the level text (Control+V)", 26);
    field.SetLineType(engine::ui::InputField::LineType::MultiLine);
    // Covers the hint as well as the typed text, so both wrap and start at the top left. Rich text
    // is off to show pasted text exactly as it is.
    for (engine::ui::Text* text : field.gameObject().GetComponentsInChildren<engine::ui::Text>()) {
        text->SetWordWrap(true);
        text->SetRichText(false);
        text->SetAlignment(engine::TextAnchor::UpperLeft);
    }
    values.jsonInput = &field;
    engine::ui::Text& error = ErrorBox(card, "Level Text Error", {0, -430}, {920, 150});
    // The importer takes the box and the text apart: the box, found as the text's parent, is the
    // object to show or hide, and the text holds the message.
    values.invalidInputError = &error.transform().Parent()->gameObject();
    values.invalidInputText = &error;
    values.cancelButton = &ScreenWidgets::TextButton(card, "Cancel Import Button", "Cancel", {-200, -630},
                                                     {340, 130}, ScreenWidgets::kCloseColor);
    values.importButton =
        &ScreenWidgets::TextButton(card, "Import Button", "Import", {200, -630}, {340, 130});
    view.SetSceneValues(std::move(values));
    return view;
}

// The preview object far off in the world and the camera that looks only at its layer.
engine::ui::CameraImage& BuildPreview(engine::GameObject& editor, BallPreviewBehaviour*& preview,
                                      engine::GameObject& frame) {
    engine::Scene& scene = editor.GetScene();
    // The ball and its camera are world objects, so they hang under the editor object and not
    // under the canvas. What the camera sees reaches the canvas through the image on the frame.
    engine::GameObject& object = scene.CreateObject("Ball Preview", &editor.transform());
    object.transform().SetPosition(kPreviewPlace);
    object.SetActive(false);
    // Handed back through the reference parameter, because the return value is already the
    // camera's image.
    preview = &object.AddComponent<BallPreviewBehaviour>();
    engine::GameObject& cameraObject = scene.CreateObject("Preview Camera", &editor.transform());
    cameraObject.transform().SetPosition(kPreviewPlace + glm::vec3(0.0f, 10.0f, 0.0f));
    // A quarter turn about x tips the camera's view from level to straight down, onto the ball 10
    // units below it.
    cameraObject.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kPreviewCameraSize);
    // Limits this camera to the preview layer. Build takes the same layer away from the scene's
    // other cameras, so neither shows the other's objects.
    camera.SetCullingMask(engine::Layers::MaskOf(BallPreviewBehaviour::kLayerName));
    // Drawn by the ball editor's picture only.
    camera.SetEnabled(false);
    auto& image = frame.AddComponent<engine::ui::CameraImage>();
    image.SetCamera(&camera);
    // The picture is for looking at only and lets clicks through.
    image.SetRaycastTarget(false);
    return image;
}

// Takes two parents: the view goes under the root with the other views, while the preview ball and
// its camera go under the editor object.
BallEditorView& BuildBallEditor(engine::GameObject& editor, engine::GameObject& root) {
    BallEditorView& view = AddView<BallEditorView>(root, "Ball Editor");
    ScreenWidgets::Fill(ScreenWidgets::FullScreen(view.gameObject(), "Shade"), kShade);
    engine::GameObject& card = Card(view.gameObject(), "Card", {900, 1180});
    Caption(card, "Title", "Ball", {0, 520}, {840, 100}, 56);
    engine::GameObject& frame = ScreenWidgets::Box(card, "Preview Frame", {0, 300}, {300, 300});
    ScreenWidgets::Fill(frame, kBarColor);
    BallEditorView::SceneValues values;
    BallPreviewBehaviour* preview = nullptr;
    // Fills the preview pointer, so it has to run before the pointer is stored. The returned image
    // is not needed, as it already sits on the picture box.
    BuildPreview(editor, preview, ScreenWidgets::Box(frame, "Preview Picture", {0, 0}, {300, 300}));
    values.preview = preview;

    Caption(card, "Chosen Label", "Chosen", {-320, 60}, {200, 100}, 40);
    std::vector<BallIdDefinitionDropdownOption> definitions;
    // Each option carries its definition next to its text, so the order of the table affects the
    // display alone.
    for (const auto& [definition, text] : kDefinitions) {
        BallIdDefinitionDropdownOption option;
        option.Text = text;
        option.IdDefinition = definition;
        definitions.push_back(option);
    }
    values.ballIdDefinitionDropdown = &TypedDropdown<BallIdDefinitionDropdown>(
        DropdownWidget(card, "Definition Dropdown", {110, 60}), std::move(definitions));

    // The caption and dropdown are children of this box, so the view can hide or show the whole
    // row through one container.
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

    // Also a container of its own, so both toggles can be shown or hidden together. At 300 wide
    // and centred on -170 and 170 they leave 40 between them.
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

// The recipe for one ball in a strip. Picture and marks start empty, and EditorBallChip is handed
// both so it can fill them for the ball it stands for.
engine::ObjectTemplate ChipTemplate() {
    engine::ObjectTemplate chip;
    chip.name = "Ball Chip";
    chip.build = [](engine::GameObject& object) {
        engine::ui::RectTransform::Ensure(object).SetSizeDelta({kChipSize, kChipSize});
        engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
        // A picture that is not square keeps its proportions inside the 56-unit square.
        image.SetPreserveAspect(true);
        object.AddComponent<engine::ui::Button>();
        engine::ui::Text& marks = ScreenWidgets::Label(object, "", 24);
        marks.SetColor(kDarkText);
        marks.SetBold(true);
        object.AddComponent<EditorBallChip>().SetSceneValues(&image, &marks);
    };
    return chip;
}

// One builder for both strips: the list argument tells the strip which balls to show, and the rest
// differs in name, title and height on the panel.
void BuildStrip(engine::GameObject& root, const std::string& name, const std::string& title, float y,
                EditorBallStrip::List list) {
    engine::GameObject& strip = ScreenWidgets::Box(root, name, {0, y}, {1080, 84});
    ScreenWidgets::Fill(strip, kBarColor);
    Caption(strip, "Title", title, {-440, 0}, {180, 84}, 32);
    // The title covers x -530 to -350 and the balls -350 to 530. Fourteen chips of 56 with 6
    // between them take 862 of the 880 units; a fifteenth would need 924 and is cut off by the
    // mask.
    engine::GameObject& balls = Row(strip, "Balls", {90, 0}, {880, 84}, 6);
    // Replaces the centring that Row sets, so the first ball stays at the left and a long list
    // runs out at the right end only.
    balls.GetComponent<engine::ui::HorizontalLayoutGroup>()->SetChildAlignment(
        engine::TextAnchor::MiddleLeft);
    balls.AddComponent<engine::ui::RectMask>();
    strip.AddComponent<EditorBallStrip>().SetSceneValues(list, &balls, ChipTemplate());
}

// Callers space the buttons 270 apart, at -405, -135, 135 and 405. At 230 wide that leaves 40
// between them and 20 at either end of the 1080-unit bar.
engine::ui::Button& ToolbarButton(engine::GameObject& bar, const std::string& name,
                                  const std::string& caption, float x,
                                  engine::Color color = kMenuButtonColor) {
    return ScreenWidgets::TextButton(bar, name, caption, {x, 0}, {230, 120}, color);
}

}  // namespace

// With keepEditor set nothing is registered, so the mediator gets no call when the scene has
// loaded.
void EditorScreens::RegisterLoadHooks(bool keepEditor) {
    if (!keepEditor) RuntimeEditorMediator::RegisterLoadHook();
}

// Call this once the scene's own cameras exist, as the first loop works on those it finds. The
// loop must also stay ahead of BuildBallEditor: run later, it would take the preview layer from
// the preview camera, which draws nothing else.
void EditorScreens::Build(engine::Scene& scene) {
    // The ring's camera leaves the ball preview to its own camera.
    for (engine::Camera* camera : scene.FindObjectsOfType<engine::Camera>(true))
        camera->SetCullingMask(camera->CullingMask() &
                               ~engine::Layers::MaskOf(BallPreviewBehaviour::kLayerName));
    // Carries the parts that are not widgets: data, level player, toast controller, view
    // controller and controls. It stays active while the editor root is hidden, so these can work
    // with the editor closed.
    engine::GameObject& editor = scene.CreateObject("Level Editor");
    EditorDataController& data = editor.AddComponent<EditorDataController>();
    // Sets the tab to start on; later changes arrive through the tab view's TabChanged.
    data.SetCurrentTab(kGeneralTab);
    EditorLevelPlayer& player = editor.AddComponent<EditorLevelPlayer>();

    engine::GameObject& canvas = scene.CreateObject("Editor Canvas", &editor.transform());
    engine::ui::RectTransform::Ensure(canvas).Stretch();
    canvas.AddComponent<engine::ui::CanvasScaler>();
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);

    EditorViewController::SceneValues values;
    // A child of the canvas and not of the root, since it must be there to press while the root is
    // inactive.
    engine::GameObject& open = EdgeBox(canvas, "Open Editor Button", {1, 1}, {-70, -400}, {120, 90});
    values.openEditorButton = &open;
    ScreenWidgets::Fill(open, kMenuButtonColor);
    ScreenWidgets::Label(open, "Edit", 36);
    engine::ui::Button& openButton = open.AddComponent<engine::ui::Button>();

    engine::GameObject& root = ScreenWidgets::FullScreen(canvas, "Editor Root");
    // Closed is the starting state. Views below have their own active flag too, so showing the
    // root does not bring them all up.
    root.SetActive(false);
    values.editorRoot = &root;
    // First child of the root, so the panel and the views lie over it and it gets the clicks they
    // leave. The clear fill is what lets it receive clicks at all.
    engine::GameObject& picker = ScreenWidgets::FullScreen(root, "Ball Picker");
    ScreenWidgets::Fill(picker, kClear);
    picker.AddComponent<EditorBallPicker>();
    // Over the in-game panel's buttons: the strips of the balls the ring does not show, and the tools.
    engine::GameObject& panel = EdgeBox(root, "Editor Panel", {0.5f, 0}, {0, 200}, {1080, 400});
    // Besides colouring the panel, the fill stops clicks between the buttons from reaching the
    // ball picker underneath.
    ScreenWidgets::Fill(panel, kPanelColor);
    // On a panel reaching from -200 to 200, the strips cover 88 to 172 and -7 to 77, and the
    // toolbar -190 to -30. The three do not overlap, so a change of height in one has to be
    // weighed against the others.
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
    values.questEditor = &BuildQuestEditor(root);
    values.levelEditor = &BuildLevelEditor(root, data);
    values.levelSelectorView = &BuildLevelSelector(root);
    values.importer = &BuildImporter(root);
    values.exporter = &BuildExporter(root);
    // Built after the other views so that it draws over whichever of them is open when a question
    // is asked.
    values.prompt = &BuildPrompt(root);

    // The root's last child, so while active it covers the panel, the views and the prompt and
    // takes their clicks. It starts inactive for the same reason.
    engine::GameObject& blocker = ScreenWidgets::FullScreen(root, "Blocker");
    ScreenWidgets::Fill(blocker, kShade);
    blocker.SetActive(false);
    values.fullScreenBlocker = &blocker;

    // Belongs to the canvas and comes after the root, so a message shows above the blocker and
    // also while the editor is closed. It takes no clicks, so it does not hold up work under it.
    engine::GameObject& toastObject = EdgeBox(canvas, "Toast", {0.5f, 1}, {0, -450}, {900, 110});
    ScreenWidgets::Fill(toastObject, kBarColor).SetRaycastTarget(false);
    toastObject.SetActive(false);
    ToastView& toast = toastObject.AddComponent<ToastView>();
    toast.SetText(&ScreenWidgets::Label(toastObject, "", 44));
    // Sits on the editor object because the toast's own object is inactive between messages.
    editor.AddComponent<ToastController>().SetToast(&toast);

    // Read the two buttons now: values is moved into the controller below and must not be used
    // after that.
    engine::ui::Button* undo = values.undoButton.Get();
    engine::ui::Button* redo = values.redoButton.Get();
    EditorViewController& controller = editor.AddComponent<EditorViewController>();
    controller.SetSceneValues(std::move(values));
    // Starts disabled to match the hidden root. EditorControls is given the controller next, and
    // opening the editor goes through it.
    controller.SetEnabled(false);
    EditorControls& controls = editor.AddComponent<EditorControls>();
    controls.SetSceneValues(&controller, &player);

    engine::ObjectRef<EditorViewController> editorRef(controller);
    engine::ObjectRef<EditorControls> controlsRef(controls);
    // Makes a click handler from a method: onControls(&EditorControls::OpenEditor) returns a
    // function that finds the controls and calls OpenEditor on them. Both layers capture by value,
    // so the handler stays valid after Build returns, and it does nothing if the controls are
    // gone.
    const auto onControls = [controlsRef](void (EditorControls::*action)()) {
        return [controlsRef, action] {
            if (EditorControls* found = controlsRef.Get()) (found->*action)();
        };
    };
    // The same for the view controller; a separate helper is needed because a method pointer is
    // tied to its class.
    const auto onEditor = [editorRef](void (EditorViewController::*action)()) {
        return [editorRef, action] {
            if (EditorViewController* found = editorRef.Get()) (found->*action)();
        };
    };
    openButton.OnClick.Add(onControls(&EditorControls::OpenEditor));
    close.OnClick.Add(onControls(&EditorControls::CloseEditor));
    menu.OnClick.Add(onControls(&EditorControls::ToggleOptionsMenu));
    // Uses the pointers saved before the move, as values no longer holds the buttons.
    undo->OnClick.Add(onEditor(&EditorViewController::Undo));
    redo->OnClick.Add(onEditor(&EditorViewController::Redo));
}
