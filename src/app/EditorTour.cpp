/*
 * Drives the level editor in a headless app and takes pictures along the way. Run chains the
 * steps, and the first failure ends the tour with its reason in error. Steps tap named buttons or
 * call the editor's controller directly, let the app run on, and those that open a view check its
 * type before picturing it. OpenTheEditor has to come first, since the later steps use the
 * controller instance without testing it again.
 */
#include "app/EditorTour.h"

#include "app/GameScenePlayer.h"
#include "app/TourPictures.h"
#include "editor/BallEditorView.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorViewController.h"
#include "editor/ExportLevelView.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorView.h"
#include "editor/OptionsMenu.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "editor/ToastController.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/world/Camera.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/ContentTypes.h"
#include "platform/Clipboard.h"

namespace {

// App time given to each tap and to each view before its picture. Where Picture follows a tap the
// waits add up: the quest list is pictured two seconds after the tap on Save Quest Button.
constexpr double kSettleSeconds = 1.0;

// The cast runs only when a view is active; a view of another type gives null, hence false.
template <typename View>
bool Shows(const EditorViewController& editor) {
    return editor.HasActiveView() && dynamic_cast<View*>(editor.ActiveView());
}

}  // namespace

bool EditorTour::Run(std::string& error) {
    // Stops at the first false, so a failed tour does not reach the closing tap and leaves the
    // editor open.
    return OpenTheEditor(error) && BallEditor(error) && OptionsMenu(error) && LevelEditor(error) &&
           LevelSelector(error) && Prompt(error) && ExportAndImport(error) &&
           Tap("Close Editor Button", error);
}

bool EditorTour::Tap(const std::string& button, std::string& error) {
    // A picture just taken leaves the layout at the picture's size until the next frame.
    _app.Step();
    if (!_player.TapShown(button)) {
        error = "the editor's " + button + " is not on screen";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return true;
}

bool EditorTour::OpenTheEditor(std::string& error) {
    if (!Tap("Open Editor Button", error)) return false;
    const EditorViewController* editor = EditorViewController::Instance();
    // Order matters: the controller is tested for null before use, and readiness to throw is asked
    // only once the in-game panel has appeared.
    if (!editor || !editor->isEditorOpen() || !_player.WaitForPanel(ContentTypes::InGamePanel) ||
        !GameScenePlayer::ReadyToThrow()) {
        error = "the editor did not open on a level ready to play";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return _pictures.Take("editor", error);
}

bool EditorTour::BallEditor(std::string& error) {
    // The ball's screen point is worked out here rather than in Tap, so the layout has to be back
    // from the picture's size before the camera is asked.
    _app.Step();
    const LevelBehaviour* level = GameScenePlayer::Level();
    const engine::Camera* camera = engine::Camera::Main();
    if (!level || level->Balls.empty() || !level->Balls.front() || !camera) {
        error = "the editor's level has no ring to pick a ball from";
        return false;
    }
    // The conversion to two components drops the depth, leaving the screen position to tap.
    _player.Tap(glm::vec2(camera->WorldToScreenPoint(level->Balls.front()->transform().Position())));
    _app.RunFor(kSettleSeconds);
    if (!Shows<BallEditorView>(*EditorViewController::Instance())) {
        error = "a click on a ring ball did not open the ball editor";
        return false;
    }
    return _pictures.Take("editor-ball-editor", error) && Tap("Cancel Ball Button", error);
}

bool EditorTour::OptionsMenu(std::string& error) {
    if (!Tap("Editor Menu Button", error)) return false;
    if (!Shows<ContextMenuView>(*EditorViewController::Instance())) {
        error = "the editor's menu button did not open the options menu";
        return false;
    }
    // The button that opened the menu is tapped a second time to leave it before the next step.
    return _pictures.Take("editor-options-menu", error) && Tap("Editor Menu Button", error);
}

template <typename View>
bool EditorTour::Picture(const std::string& name, std::string& error) {
    _app.RunFor(kSettleSeconds);
    if (!Shows<View>(*EditorViewController::Instance())) {
        error = "the editor's view for " + name + " did not show";
        return false;
    }
    return _pictures.Take(name, error);
}

bool EditorTour::LevelEditor(std::string& error) {
    EditorViewController& editor = *EditorViewController::Instance();
    editor.OpenLevelEditor();
    if (!Picture<LevelEditorView>("editor-level-settings", error) || !Tap("Quests Tab Button", error) ||
        !Tap("Add Quest Button", error))
        return false;
    // The cast also gives null when no view is active, so both cases end in the error below.
    auto* quest = dynamic_cast<QuestEditorView*>(editor.ActiveView());
    if (!quest) {
        error = "the quest list's add button did not open the quest editor";
        return false;
    }
    // The enum's number goes in as the dropdown's value, so the two numberings must agree.
    quest->Controls().questType->SetValue(static_cast<int>(QuestId::MergeBallsOfType));
    quest->Controls().requiredAmount->SetText("20");
    return Picture<QuestEditorView>("editor-quest-editor", error) && Tap("Save Quest Button", error) &&
           Picture<LevelEditorView>("editor-quests", error) && Tap("Close Level Editor Button", error);
}

bool EditorTour::LevelSelector(std::string& error) {
    EditorViewController& editor = *EditorViewController::Instance();
    // Runs the menu entry's action without opening the menu. If no entry has this exact text
    // nothing opens, and the Picture call below reports the failure.
    for (const Option& entry : OptionsMenu::Entries(editor))
        if (entry.Text == "Select Level") entry.ClickAction();
    return Picture<LevelSelectorView>("editor-level-selector", error) && Tap("Close Selector Button", error);
}

bool EditorTour::Prompt(std::string& error) {
    // Both choices carry a null action, so nothing is deleted whichever one is tapped.
    EditorViewController::Instance()->ShowPrompt(
        {"You sure you want to delete this?!", {{"Delete!", nullptr}, {"What? No!", nullptr}}});
    return Picture<PromptView>("editor-prompt", error) && Tap("Prompt Button", error);
}

bool EditorTour::ExportAndImport(std::string& error) {
    EditorViewController& editor = *EditorViewController::Instance();
    editor.OpenExporter();
    auto* exporter = dynamic_cast<ExportLevelView*>(editor.ActiveView());
    if (!exporter) {
        error = "the exporter did not open";
        return false;
    }
    // This text is only for the picture; the field is set again before the export runs.
    exporter->Controls().idInput->SetText("4x");
    if (!Picture<ExportLevelView>("editor-exporter", error)) return false;
    exporter->Controls().idInput->SetText("88");
    if (!Tap("Export Button", error)) return false;
    // Tap has already let one second pass, so the toast must still be in the list by then to
    // count.
    if (!ToastController::Instance() || ToastController::Instance()->ToastList().empty()) {
        error = "the export showed no toast";
        return false;
    }
    if (!_pictures.Take("editor-toast", error)) return false;
    editor.OpenImporter();
    auto* importer = dynamic_cast<ImportLevelView*>(editor.ActiveView());
    if (!importer) {
        error = "the importer did not open";
        return false;
    }
    // Needs the export above to have run first, as the text comes from the clipboard. The field is
    // filled before the picture, so the picture shows it.
    importer->Controls().jsonInput->SetText(platform::Clipboard::GetText());
    return Picture<ImportLevelView>("editor-importer", error) && Tap("Import Button", error);
}
