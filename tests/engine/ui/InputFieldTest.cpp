/*
 * Types into a text field through injected keys and text and checks its content, focus and
 * notifications. The fixture wires the field to a label and a placeholder and records each change
 * and each end of an edit. A field must be clicked before it takes input, and each helper steps
 * the app so that the input is handled.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine::ui;
using engine::Input;
using engine::Key;
using Texts = std::vector<std::string>;

class InputFieldTest : public test::UiFixture {
protected:
    InputFieldTest() {
        auto& object = Box("field", Root(), {0, 0}, {600, 100});
        object.AddComponent<Image>();
        field = &object.AddComponent<InputField>();
        label = &Box("text", object, {0, 0}, {580, 80}).AddComponent<Text>();
        placeholder = &Box("placeholder", object, {0, 0}, {580, 80}).AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
    }
    // A field still focused ends its edit when the scene goes, after these members.
    ~InputFieldTest() override { field->OnEndEdit.Clear(); }
    void Type(std::string_view text) {
        Input::InjectText(text);
        app.Step();
    }
    void Press(Key key) {
        Input::InjectKeyDown(key);
        app.Step();
        // Released after the step, so the key is still down during the frame that handles it.
        Input::InjectKeyUp(key);
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    Texts changes, ends;
};

TEST_F(InputFieldTest, APressFocusesItAndTypingEditsAtTheCaretUntilReturn) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());

    Click({540, 960});
    ASSERT_TRUE(field->IsFocused());
    Type("Ab");
    Type("ç");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::End);
    Type("<b>");
    // Left steps over "ç", Backspace removes the "b" before it and End returns to the end, so the
    // tag is appended to "Aç". Moving the caret reports no change.
    EXPECT_EQ(field->GetText(), "Aç<b>");
    EXPECT_EQ(label->GetText(), engine::TextLayout::Escape("Aç<b>"));
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(changes, (Texts{"Ab", "Abç", "Aç", "Aç<b>"}));

    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, Texts{"Aç<b>"});
}

TEST_F(InputFieldTest, PasteHonoursTheCharacterLimitAndTheLineType) {
    InputField::SetClipboardReader([] { return std::string("one\ntwo three"); });
    field->SetCharacterLimit(8);
    Click({540, 960});
    // Never released, so both presses of V in this test paste.
    Input::InjectKeyDown(Key::Control);
    Press(Key::V);
    // A single line drops the line break, and "onetwo three" is then cut to its first 8
    // characters.
    EXPECT_EQ(field->GetText(), "onetwo t");
    Type("x");
    EXPECT_EQ(field->GetText(), "onetwo t");

    // Zero lifts the limit: the text expected below has 14 characters.
    field->SetCharacterLimit(0);
    field->SetLineType(InputField::LineType::MultiLine);
    field->SetText("");
    Press(Key::V);
    Press(Key::Return);
    EXPECT_EQ(field->GetText(), "one\ntwo three\n");
    EXPECT_TRUE(field->IsFocused());
    // The reader is set on the class, not on this field, so it would otherwise stay in place for
    // later tests.
    InputField::SetClipboardReader(nullptr);
}

TEST_F(InputFieldTest, APressElsewhereOrEscapeEndsTheEdit) {
    Click({540, 960});
    Type("hi");
    Click({540, 200});
    EXPECT_FALSE(field->IsFocused());
    Click({540, 960});
    Press(Key::Escape);
    EXPECT_FALSE(field->IsFocused());
    // Escape keeps the text, and the second edit is reported though nothing changed in it.
    EXPECT_EQ(ends, (Texts{"hi", "hi"}));
}
