#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/EditorView.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/GameInfo.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

// Makes a pasted level text the edited level. The text must be a level the game can play, checked as
// the level list and level files are (the editor's own ball modifier allowed), with a play state that
// names its ring or its centre balls; the import button is enabled only for such a text.
class ImportLevelView : public EditorView {
public:
    // Set with the scene: the marker shows, with the text's first fault, while the text is invalid.
    struct SceneValues {
        engine::ObjectRef<engine::ui::InputField> jsonInput;
        engine::ObjectRef<engine::GameObject> invalidInputError;
        engine::ObjectRef<engine::ui::Text> invalidInputText;
        engine::ObjectRef<engine::ui::Button> importButton;
        engine::ObjectRef<engine::ui::Button> cancelButton;
    };

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    // Shows the view and checks the field's text without showing the marker.
    void Open() override;
    void OnInputValueChanged(const std::string& value) { ValidateInput(value, true); }
    // The import button is enabled exactly for a valid text; the marker shows only for an invalid
    // one, and only when asked to.
    bool ValidateInput(const std::string& value, bool showError);
    // Makes the field's level the edited one and closes; the text stays in the field.
    void OnImportButtonClick();
    // Clears the field and closes.
    void OnCancelButtonClick();

    // The level the text holds, or the text's first fault.
    static std::optional<GameInfo> Parse(const std::string& text, std::string& error);

protected:
    void Awake() override;

private:
    std::string FieldText() const;

    SceneValues _scene;
    std::vector<engine::Subscription> _controls;
};
