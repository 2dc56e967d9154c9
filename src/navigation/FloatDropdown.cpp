/*
 * Raises the chosen option's float value; an index without an option raises nothing.
 */
#include "navigation/FloatDropdown.h"

void FloatDropdown::OnValueChanged(int index) {
    if (const FloatOption* option = Find(index)) ValueChanged.Raise(option->Value);
}
