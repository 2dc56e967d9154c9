/*
 * Edits a UTF-8 string from typed text, keys and the clipboard while focused. Incoming text passes
 * through Fit, which drops unwanted line breaks and enforces the limit; edits then refresh the
 * label before listeners hear of them. The caret is a byte index kept on a character boundary,
 * while the limit counts characters. Focus is shared with the EventSystem's selection: activation
 * selects the object, and Update ends the edit once something else is selected.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// UTF-8 bytes after the first in a character have the form 10xxxxxx, so the top two bits identify
// them.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

// Steps back over continuation bytes to a character's first byte. For a two-byte character ending
// at index 2, byte 1 is a continuation, so the result is 0.
size_t PreviousBoundary(const std::string& text, size_t index) {
    if (index == 0) return 0;
    do --index;
    while (index > 0 && IsContinuation(text[index]));
    return index;
}

size_t NextBoundary(const std::string& text, size_t index) {
    if (index >= text.size()) return text.size();
    do ++index;
    while (index < text.size() && IsContinuation(text[index]));
    return index;
}

// SDL hands over an allocated buffer, so the text is copied before SDL_free releases it. A null
// result reads as an empty string.
std::string ReadSdlClipboard() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

std::function<std::string()>& InputField::ClipboardReader() {
    static std::function<std::string()> reader = ReadSdlClipboard;
    return reader;
}

// An empty function restores the SDL reader, so the stored reader stays callable.
void InputField::SetClipboardReader(std::function<std::string()> reader) {
    ClipboardReader() = reader ? std::move(reader) : ReadSdlClipboard;
}

// What of text fits after keptCharacters others, on one line for a single-line field.
std::string InputField::Fit(std::string_view text, size_t keptCharacters) const {
    std::string fitted;
    size_t characters = keptCharacters;
    for (size_t i = 0; i < text.size();) {
        // Takes a whole character at a time, so the limit can't cut through a multi-byte sequence.
        size_t end = i + 1;
        while (end < text.size() && IsContinuation(text[end])) ++end;
        const std::string_view character = text.substr(i, end - i);
        i = end;
        // Skipped before the limit check, so dropped characters use no room. A pasted "\r\n"
        // becomes "\n" in a multi-line field and vanishes in a single-line one.
        if (character == "\r" || (_lineType == LineType::SingleLine && character == "\n")) continue;
        // With limit 5 and 3 characters kept, four new ones are cut to two. A limit of zero or
        // below is no limit.
        if (_characterLimit > 0 && characters >= static_cast<size_t>(_characterLimit)) break;
        fitted += character;
        ++characters;
    }
    return fitted;
}

void InputField::SetText(std::string text) {
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    // Compares the fitted result, not the argument: text that is cut back to the current value
    // raises nothing, though the caret still moves to the end.
    if (_text != before) OnValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Fit(text, 0);
    _caret = _text.size();
    ShowText();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    _caret = _text.size();
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a handler that deactivates the field again returns early and
    // OnEndEdit isn't raised twice.
    _focused = false;
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerDown(PointerEventData&) {
    ActivateInputField();
}

// Disabling a focused field ends its edit and raises OnEndEdit; an unfocused one stays silent.
void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Paste() {
    Insert(ClipboardReader()());
}

void InputField::Insert(std::string_view text) {
    // The existing text counts towards the limit but is never shortened here; what doesn't fit is
    // lost from the end of the insertion.
    const std::string fitted = Fit(text, CountCharacters(_text));
    if (fitted.empty()) return;
    _text.insert(_caret, fitted);
    _caret += fitted.size();
    Changed();
}

void InputField::Erase(size_t from, size_t to) {
    // Covers Backspace at the start and Delete at the end, where the boundary helpers return the
    // caret itself and no change should be raised.
    if (from >= to) return;
    _text.erase(from, to - from);
    _caret = from;
    Changed();
}

void InputField::Changed() {
    ShowText();
    OnValueChanged.Raise(_text);
}

void InputField::ShowText() {
    if (Text* label = _textComponent.Get())
        label->SetText(label->RichText() ? TextLayout::Escape(_text) : _text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::HandleKeys() {
    // The checks aren't exclusive and run in this order, so a paste and a Backspace in the same
    // frame erase the last pasted character.
    if (Input::GetKey(Key::Control) && Input::GetKeyDown(Key::V)) Paste();
    if (Input::GetKeyDown(Key::Backspace)) Erase(PreviousBoundary(_text, _caret), _caret);
    if (Input::GetKeyDown(Key::Delete)) Erase(_caret, NextBoundary(_text, _caret));
    if (Input::GetKeyDown(Key::Left)) _caret = PreviousBoundary(_text, _caret);
    if (Input::GetKeyDown(Key::Right)) _caret = NextBoundary(_text, _caret);
    if (Input::GetKeyDown(Key::Home)) _caret = 0;
    if (Input::GetKeyDown(Key::End)) _caret = _text.size();
    if (Input::GetKeyDown(Key::Return)) {
        if (_lineType == LineType::MultiLine)
            Insert("\n");
        else
            DeactivateInputField();
    }
    if (Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::Update() {
    if (!_focused) return;
    EventSystem* events = EventSystem::Current();
    // Checked before input is read, so text typed after the selection moved doesn't reach this
    // field. Without an EventSystem, focus lasts until the field is deactivated.
    if (events && events->SelectedObject() != &gameObject()) {
        DeactivateInputField();
        return;
    }
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    HandleKeys();
}

}  // namespace engine::ui
