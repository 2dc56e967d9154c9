/*
 * Copies the edited level to the clipboard as JSON under an ID the user types. Each change of the
 * field is validated at once, which caches the number and switches the export button on or off.
 * The click then exports with the cached number, clears the field and closes the view.
 */
#include "editor/ExportLevelView.h"

#include <cctype>
#include <charconv>

#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/LevelRewind.h"
#include "editor/ToastController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gameplay/GameInfo.h"
#include "platform/Clipboard.h"

namespace {

// The result points into the caller's text and is valid only as long as that is. The cast matters
// because isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text as a decimal 32-bit integer with an optional sign.
bool ReadInt(std::string_view text, std::int32_t& number) {
    // from_chars reads a minus but no plus, so the plus is removed by hand: "+5" gives 5, while
    // "+" and "+-5" are refused.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and 2147483648 reports
    // an out-of-range error.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void ExportLevelView::Awake() {
    if (engine::ui::InputField* id = _scene.idInput.Get())
        _controls.emplace_back(id->OnValueChanged,
                               [this](const std::string& value) { OnInputValueChanged(value); });
    if (engine::ui::Button* exportButton = _scene.exportButton.Get())
        _controls.emplace_back(exportButton->OnClick, [this] { OnExportButtonClick(); });
    if (engine::ui::Button* cancel = _scene.cancelButton.Get())
        _controls.emplace_back(cancel->OnClick, [this] { OnCancelButtonClick(); });
}

bool ExportLevelView::ValidateId(const std::string& value) {
    const std::string_view text = Trimmed(value);
    if (text.empty()) {
        ShowError("ID is empty");
        return false;
    }
    std::int32_t number = 0;
    if (!ReadInt(text, number)) {
        ShowError("ID must be an integer.");
        return false;
    }
    // Reached only by a valid number, so a refused text leaves the last good ID cached.
    _cachedId = number;
    ShowError("");
    return true;
}

// An empty error clears the message, hides the box around it and makes the export button usable
// again.
void ExportLevelView::ShowError(const std::string& error) {
    const bool shown = !error.empty();
    if (engine::ui::Text* text = _scene.invalidInputError.Get()) {
        text->SetText(error);
        if (engine::Transform* box = text->transform().Parent()) box->gameObject().SetActive(shown);
    }
    if (engine::ui::Button* exportButton = _scene.exportButton.Get()) exportButton->SetInteractable(!shown);
}

void ExportLevelView::OnExportButtonClick() {
    ValidateId(std::to_string(_cachedId));
    Export();
    ClearIdField();
    Close();
}

void ExportLevelView::OnCancelButtonClick() {
    ClearIdField();
    Close();
}

void ExportLevelView::ClearIdField() {
    if (engine::ui::InputField* id = _scene.idInput.Get()) id->SetText("");
}

void ExportLevelView::Export() {
    const EditorDataController* data = EditorDataController::Instance();
    if (!data) return;
    GameInfo copy = data->ExportWithState();
    // The ID and the rewind touch only the exported copy; the record in the editor keeps its own
    // ID and play history.
    copy.levelId = _cachedId;
    LevelRewind::Rewind(copy);
    platform::Clipboard::SetText(copy.ToJson());
    if (EditorViewController* editor = EditorViewController::Instance()) editor->ToggleOptionsMenu(false);
    if (ToastController* toasts = ToastController::Instance())
        toasts->ShowToast("Exported and copied!", kToastSeconds);
}
