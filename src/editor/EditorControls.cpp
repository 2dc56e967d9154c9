#include "editor/EditorControls.h"

#include <algorithm>

#include "editor/BallDropdown.h"
#include "editor/BallEditorView.h"
#include "editor/BallIdDefinitionDropdown.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorBallPicker.h"
#include "editor/EditorLevelPlayer.h"
#include "editor/EditorViewController.h"
#include "editor/PromptView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"

namespace {

using engine::Input;
using engine::Key;

// The focused button is drawn this much lighter.
constexpr float kFocusLight = 0.35f;

engine::Color Lighter(engine::Color color) {
    return {color.r + (1 - color.r) * kFocusLight, color.g + (1 - color.g) * kFocusLight,
            color.b + (1 - color.b) * kFocusLight, color.a};
}

// Moves a dropdown's choice by one, as a user's choice.
void Step(engine::Component* dropdown, int step) {
    auto* widget = dropdown ? dropdown->GetComponent<engine::ui::Dropdown>() : nullptr;
    if (!widget || widget->Options().empty()) return;
    const int count = static_cast<int>(widget->Options().size());
    widget->SetValue((widget->Value() + step + count) % count);
}

void Flip(engine::ui::Toggle* toggle) {
    if (toggle && toggle->gameObject().ActiveInHierarchy()) toggle->SetIsOn(!toggle->IsOn());
}

void Press(engine::ui::Button* button) {
    if (button) button->Click();
}

}  // namespace

void EditorControls::SetSceneValues(EditorViewController* controller, EditorLevelPlayer* player) {
    _controller = controller;
    _player = player;
}

void EditorControls::OpenEditor() {
    if (EditorLevelPlayer* player = _player.Get()) player->TakeRunningLevel();
    if (EditorViewController* controller = _controller.Get()) controller->SetEnabled(true);
}

void EditorControls::CloseEditor() {
    Unpick();
    EditorViewController* controller = _controller.Get();
    if (!controller) return;
    controller->CloseActiveView();
    controller->SetEnabled(false);
}

void EditorControls::ToggleOptionsMenu() {
    EditorViewController* controller = _controller.Get();
    if (!controller) return;
    const bool shown =
        controller->HasActiveView() && dynamic_cast<ContextMenuView*>(controller->ActiveView());
    controller->ToggleOptionsMenu(!shown);
}

void EditorControls::Update() {
    EditorViewController* controller = _controller.Get();
    if (!controller || TextFieldHasKeys()) return;
    if (Input::GetKeyDown(Key::E)) {
        if (controller->isEditorOpen())
            CloseEditor();
        else
            OpenEditor();
        return;
    }
    if (!controller->isEditorOpen() || controller->IsLocked()) return;
    EditorKeys(*controller);
}

void EditorControls::EditorKeys(EditorViewController& controller) {
    if (Input::GetKey(Key::Control) && Input::GetKeyDown(Key::Z)) controller.Undo();
    if (Input::GetKey(Key::Control) && Input::GetKeyDown(Key::Y)) controller.Redo();
    if (Input::GetKeyDown(Key::M)) ToggleOptionsMenu();
    if (!controller.HasActiveView()) {
        if (Input::GetKeyDown(Key::Right)) PickBall(1);
        if (Input::GetKeyDown(Key::Left)) PickBall(-1);
        if (Input::GetKeyDown(Key::Return) && _picked) {
            const engine::ObjectRef<BallBehaviour> picked = _picked;
            Unpick();
            EditorBallPicker::EditBall(picked->State.InstanceId);
        }
        return;
    }
    Unpick();
    if (dynamic_cast<BallEditorView*>(controller.ActiveView())) {
        BallEditorKeys();
        return;
    }
    ButtonKeys(ViewButtons());
}

// Round the ring's balls, then the centre ball.
void EditorControls::PickBall(int step) {
    const LevelBehaviour* level = GameController::CurrentLevel.Get();
    if (!level) return;
    std::vector<BallBehaviour*> balls;
    for (BallBehaviour* ball : level->Balls)
        if (ball) balls.push_back(ball);
    if (BallBehaviour* centre = LevelDriver::CenterBallOf(*level)) balls.push_back(centre);
    if (balls.empty()) return;
    const int count = static_cast<int>(balls.size());
    const int index = _picked ? (_pickedIndex + step + count) % count : (step > 0 ? 0 : count - 1);
    Unpick();
    _picked = balls[index];
    _pickedIndex = index;
    balls[index]->ToggleOutline(true);
}

void EditorControls::Unpick() {
    if (BallBehaviour* ball = _picked.Get()) ball->ToggleOutline(false);
    _picked.Reset();
    _pickedIndex = -1;
}

void EditorControls::BallEditorKeys() {
    auto* view = dynamic_cast<BallEditorView*>(_controller->ActiveView());
    if (!view) return;
    const BallEditorView::SceneValues& controls = view->Controls();
    const engine::GameObject* kind = controls.ballTypeContainer.Get();
    if (kind && kind->ActiveInHierarchy()) {
        if (Input::GetKeyDown(Key::Down)) Step(controls.ballTypeDropdown.Get(), 1);
        if (Input::GetKeyDown(Key::Up)) Step(controls.ballTypeDropdown.Get(), -1);
    }
    if (Input::GetKeyDown(Key::Right)) Step(controls.ballIdDefinitionDropdown.Get(), 1);
    if (Input::GetKeyDown(Key::Left)) Step(controls.ballIdDefinitionDropdown.Get(), -1);
    if (Input::GetKeyDown(Key::I)) Flip(controls.iced.Get());
    if (Input::GetKeyDown(Key::L)) Flip(controls.locked.Get());
    if (Input::GetKeyDown(Key::Return)) Press(controls.saveButton.Get());
    if (Input::GetKeyDown(Key::Backspace)) Press(controls.cancelButton.Get());
}

void EditorControls::ButtonKeys(const std::vector<engine::ui::Button*>& buttons) {
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    const auto focused = std::find(buttons.begin(), buttons.end(), _focused.Get());
    _focus = focused == buttons.end() ? -1 : static_cast<int>(focused - buttons.begin());
    int focus = _focus;
    if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Right)) focus = (focus + 1) % count;
    if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Left))
        focus = focus < 0 ? count - 1 : (focus + count - 1) % count;
    if (focus != _focus) Focus(buttons[focus]);
    if (Input::GetKeyDown(Key::Return) && _focused) {
        engine::ui::Button* pressed = _focused.Get();
        Focus(nullptr);
        pressed->Click();
    }
}

void EditorControls::Focus(engine::ui::Button* button) {
    if (engine::ui::Button* previous = _focused.Get())
        if (auto* image = previous->GetComponent<engine::ui::Image>()) image->SetColor(_focusedColor);
    _focused = button;
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) {
        _focusedColor = image->GetColor();
        image->SetColor(Lighter(_focusedColor));
    }
}

std::vector<engine::ui::Button*> EditorControls::ViewButtons() const {
    std::vector<engine::ui::Button*> buttons;
    IView* active = _controller ? _controller->ActiveView() : nullptr;
    if (auto* menu = dynamic_cast<ContextMenuView*>(active)) {
        for (const auto& entry : menu->Buttons())
            if (entry) buttons.push_back(entry->GetComponent<engine::ui::Button>());
    } else if (auto* prompt = dynamic_cast<PromptView*>(active)) {
        for (const auto& entry : prompt->Buttons())
            if (entry) buttons.push_back(entry->GetComponent<engine::ui::Button>());
    } else if (auto* view = dynamic_cast<engine::Component*>(active)) {
        buttons = view->gameObject().GetComponentsInChildren<engine::ui::Button>();
    }
    std::erase(buttons, nullptr);
    return buttons;
}

bool EditorControls::TextFieldHasKeys() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return false;
    for (const engine::ui::InputField* field : engine->GetScene().FindObjectsOfType<engine::ui::InputField>())
        if (field->IsFocused()) return true;
    return false;
}
