#include "app/EditorTour.h"

#include "app/GameScenePlayer.h"
#include "app/TourPictures.h"
#include "editor/BallEditorView.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorViewController.h"
#include "editor/PromptView.h"
#include "editor/ToastController.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/world/Camera.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/ContentTypes.h"

namespace {

constexpr double kSettleSeconds = 1.0;

template <typename View>
bool Shows(const EditorViewController& editor) {
    return editor.HasActiveView() && dynamic_cast<View*>(editor.ActiveView());
}

}  // namespace

bool EditorTour::Run(std::string& error) {
    return OpenTheEditor(error) && BallEditor(error) && OptionsMenu(error) && PromptAndToast(error) &&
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
    if (!editor || !editor->isEditorOpen() || !_player.WaitForPanel(ContentTypes::InGamePanel) ||
        !GameScenePlayer::ReadyToThrow()) {
        error = "the editor did not open on a level ready to play";
        return false;
    }
    _app.RunFor(kSettleSeconds);
    return _pictures.Take("editor", error);
}

bool EditorTour::BallEditor(std::string& error) {
    _app.Step();
    const LevelBehaviour* level = GameScenePlayer::Level();
    const engine::Camera* camera = engine::Camera::Main();
    if (!level || level->Balls.empty() || !level->Balls.front() || !camera) {
        error = "the editor's level has no ring to pick a ball from";
        return false;
    }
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
    return _pictures.Take("editor-options-menu", error) && Tap("Editor Menu Button", error);
}

bool EditorTour::PromptAndToast(std::string& error) {
    EditorViewController* editor = EditorViewController::Instance();
    ToastController* toasts = ToastController::Instance();
    if (!toasts) {
        error = "the editor has no toasts";
        return false;
    }
    editor->ShowPrompt(
        {"You sure you want to delete this?!", {{"Delete!", nullptr}, {"What? No!", nullptr}}});
    _app.RunFor(kSettleSeconds);
    if (!Shows<PromptView>(*editor)) {
        error = "the editor's prompt did not show";
        return false;
    }
    if (!_pictures.Take("editor-prompt", error) || !Tap("Prompt Button", error)) return false;
    toasts->ShowToast("Exported and copied!", 3.0f);
    _app.RunFor(kSettleSeconds);
    return _pictures.Take("editor-toast", error);
}
