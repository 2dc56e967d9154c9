#pragma once

#include <cstddef>

#include "engine/Event.h"
#include "navigation/GenericDropdown.h"

// A typed dropdown whose options each carry a value: a choice is reported as that value.
template <typename TOption, typename TValue, TValue TOption::*Value>
class ValueDropdown : public GenericDropdown<TOption> {
public:
    // The value of the option the user chose.
    engine::Event<TValue> ValueChanged;

    // Selects the first option with the value without raising ValueChanged; the selection stays when
    // no option has it.
    void SelectByValueWithoutNotify(TValue value) {
        const auto& options = this->Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].*Value == value) {
                this->SelectWithoutNotify(static_cast<int>(i));
                return;
            }
    }

    // The value of the option shown, or the fallback when the control shows none.
    TValue SelectedValue(TValue fallback) {
        const TOption* option = this->SelectedOption();
        return option ? option->*Value : fallback;
    }

protected:
    void OnValueChanged(int index) override {
        if (const TOption* option = this->Find(index)) ValueChanged.Raise(option->*Value);
    }
};
