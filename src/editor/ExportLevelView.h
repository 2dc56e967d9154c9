#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorView.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

// Copies the edited level, rewound to its start and given a level id, to the clipboard as compact
// JSON text.
class ExportLevelView : public EditorView {
public:
    // Set with the scene: the error text's parent is the error box.
    struct SceneValues {
        engine::ObjectRef<engine::ui::InputField> idInput;
        engine::ObjectRef<engine::ui::Text> invalidInputError;
        engine::ObjectRef<engine::ui::Button> exportButton;
        engine::ObjectRef<engine::ui::Button> cancelButton;
    };

    static constexpr float kToastSeconds = 3.0f;

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    void OnInputValueChanged(const std::string& value) { ValidateId(value); }
    // A 32-bit decimal integer, white space around it and a sign allowed, becomes the id to export;
    // otherwise the error shows and the export button is disabled.
    bool ValidateId(const std::string& value);
    // Exports, clears the id field and closes.
    void OnExportButtonClick();
    // Clears the id field and closes.
    void OnCancelButtonClick();
    // The edited level rewound, with the id, to the clipboard; closes the options menu and toasts.
    void Export();

    std::int32_t CachedId() const { return _cachedId; }

protected:
    void Awake() override;

private:
    void ShowError(const std::string& error);
    void ClearIdField();

    SceneValues _scene;
    std::int32_t _cachedId = 0;
    std::vector<engine::Subscription> _controls;
};
