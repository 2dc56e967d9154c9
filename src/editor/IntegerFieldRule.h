#pragma once

#include <cstdint>
#include <string>

namespace engine::ui {
class InputField;
}

// How the editor's number fields read what is typed: a blank is 0; a text with a letter of any
// script is refused as typed; otherwise every character but the digits 0 to 9 goes, the field
// keeps the digits, and their value is the number (0 when none is left).
class IntegerFieldRule {
public:
    // False when the text is refused: the caller keeps its value. Digits past the 32-bit range are
    // refused the same way.
    static bool Apply(engine::ui::InputField* field, const std::string& text, std::int32_t& number);
};
