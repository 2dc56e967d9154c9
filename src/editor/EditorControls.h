#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}
class BallBehaviour;
class EditorLevelPlayer;
class EditorViewController;

// The editor's own controls, the same by button and by key; no key while a text field takes the keys
// or while the editor is locked:
// E opens and closes the editor, M the options menu, Control with Z or Y undoes or redoes. With no
// view open, Left and Right pick a ball of the ring or the centre (outlined) and Return edits it. In
// the ball editor Up and Down change the kind, Left and Right how it is chosen, I and L ice and lock,
// Return saves and Backspace cancels. In the menu and the prompt Up and Down pick a button and Return
// presses it.
class EditorControls : public engine::Component {
public:
    // Set with the scene.
    void SetSceneValues(EditorViewController* controller, EditorLevelPlayer* player);

    // The editor takes the level being played (or shows its record) and switches on.
    void OpenEditor();
    // Closes the open view and switches the editor off.
    void CloseEditor();
    void ToggleOptionsMenu();

protected:
    void Update() override;

private:
    void EditorKeys(EditorViewController& controller);
    void PickBall(int step);
    void BallEditorKeys();
    void ButtonKeys(const std::vector<engine::ui::Button*>& buttons);
    void Unpick();
    void Focus(engine::ui::Button* button);
    // The buttons of the open menu or prompt, in order; empty when neither is open.
    std::vector<engine::ui::Button*> ViewButtons() const;
    static bool TextFieldHasKeys();

    engine::ObjectRef<EditorViewController> _controller;
    engine::ObjectRef<EditorLevelPlayer> _player;
    engine::ObjectRef<BallBehaviour> _picked;
    int _pickedIndex = -1;
    engine::ObjectRef<engine::ui::Button> _focused;
    engine::Color _focusedColor;
    int _focus = -1;
};
