/*
 * Raises the chosen option's integer value; an index without an option raises nothing.
 */
#include "navigation/IntegerDropdown.h"

void IntegerDropdown::OnValueChanged(int index) {
    if (const IntegerOption* option = Find(index)) ValueChanged.Raise(option->Value);
}
