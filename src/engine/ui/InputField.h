#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// An editable text. A press focuses it; while focused it takes typed text, Backspace, Delete, the
// arrow keys, Home and End, and Control+V pastes. Return ends a single-line edit and starts a new
// line in a multi-line one; Escape, or a press elsewhere, ends the edit. The text shows in its text
// component (escaped, so typed tags stay text) and the placeholder shows while it is empty.
class InputField : public Selectable, public IPointerDownHandler {
public:
    enum class LineType { SingleLine, MultiLine };

    const std::string& GetText() const { return _text; }
    // Cut to the character limit (and to one line for a single-line field); raises OnValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit: OnEndEdit with the text.
    void DeactivateInputField();
    // Inserts the clipboard's text at the caret.
    void Paste();
    // Where Paste reads from: SDL's clipboard unless the host sets its own.
    static void SetClipboardReader(std::function<std::string()> reader);

    void OnPointerDown(PointerEventData& eventData) override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

private:
    std::string Fit(std::string_view text, size_t keptCharacters) const;
    void Insert(std::string_view text);
    void Erase(size_t from, size_t to);
    void Changed();
    void ShowText();
    void HandleKeys();

    static std::function<std::string()>& ClipboardReader();

    std::string _text;
    size_t _caret = 0;
    int _characterLimit = 0;
    LineType _lineType = LineType::SingleLine;
    bool _focused = false;
    ObjectRef<Text> _textComponent;
    ObjectRef<Graphic> _placeholder;
};

}  // namespace engine::ui
