/*
 * Turns JSON text from an input field into a GameInfo and hands it to EditorDataController. Each
 * change of the text runs ValidateInput, which discards the parsed level and keeps only whether
 * there was one. The import click therefore parses the field again, through the same Parse, so
 * both steps judge a text by the same checks.
 */
#include "editor/ImportLevelView.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "editor/EditorDataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// An empty text counts as blank too. The cast is needed because isspace is undefined for negative
// char values, which UTF-8 bytes can give.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// A record the reader fills from nothing would be an empty level, not the one pasted.
bool NamesABallList(const std::string& text, std::string& error) {
    // This throws on malformed JSON and nothing here catches it, so Parse calls this function only
    // after FromJson has accepted the same text.
    const nlohmann::json level = nlohmann::json::parse(text);
    const auto state = level.find("CurrentState");
    if (state == level.end() || !state->is_object()) {
        error = "CurrentState: the level has no play state";
        return false;
    }
    // Only the presence of a key counts, so an empty list passes.
    if (!state->contains("Balls") && !state->contains("CentralBalls")) {
        error = "CurrentState: names neither a Balls nor a CentralBalls list";
        return false;
    }
    return true;
}

}  // namespace

void ImportLevelView::Awake() {
    if (engine::ui::InputField* input = _scene.jsonInput.Get())
        _controls.emplace_back(input->OnValueChanged,
                               [this](const std::string& value) { OnInputValueChanged(value); });
    if (engine::ui::Button* import = _scene.importButton.Get())
        _controls.emplace_back(import->OnClick, [this] { OnImportButtonClick(); });
    if (engine::ui::Button* cancel = _scene.cancelButton.Get())
        _controls.emplace_back(cancel->OnClick, [this] { OnCancelButtonClick(); });
}

// On failure error holds the message to show; on success it is left untouched.
std::optional<GameInfo> ImportLevelView::Parse(const std::string& text, std::string& error) {
    if (IsBlank(text)) {
        error = "the level text is empty";
        return std::nullopt;
    }
    GameInfo level;
    try {
        level.FromJson(text, EditorBalls::Allowed);
    } catch (const std::invalid_argument& fault) {
        error = fault.what();
        return std::nullopt;
    }
    if (!NamesABallList(text, error)) return std::nullopt;
    return level;
}

std::string ImportLevelView::FieldText() const {
    const engine::ui::InputField* input = _scene.jsonInput.Get();
    return input ? input->GetText() : std::string();
}

void ImportLevelView::Open() {
    EditorView::Open();
    // The import button must match the text still in the field from the last time, but an error
    // should not greet the user before anything is typed.
    ValidateInput(FieldText(), false);
}

bool ImportLevelView::ValidateInput(const std::string& value, bool showError) {
    std::string error;
    const bool valid = Parse(value, error).has_value();
    if (engine::GameObject* marker = _scene.invalidInputError.Get()) marker->SetActive(!valid && showError);
    if (engine::ui::Text* text = _scene.invalidInputText.Get()) text->SetText(valid ? std::string() : error);
    if (engine::ui::Button* import = _scene.importButton.Get()) import->SetInteractable(valid);
    return valid;
}

void ImportLevelView::OnImportButtonClick() {
    std::string error;
    std::optional<GameInfo> level = Parse(FieldText(), error);
    // The button is disabled for such a text; a click that comes through anyway changes nothing.
    if (!level) return;
    // The level is moved out here and must not be used afterwards.
    if (EditorDataController* data = EditorDataController::Instance()) data->EditLevel(std::move(*level));
    Close();
}

void ImportLevelView::OnCancelButtonClick() {
    if (engine::ui::InputField* input = _scene.jsonInput.Get()) input->SetText("");
    Close();
}
