#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Dropdown.h"
#include "navigation/DropdownOptions.h"

// Typed options behind the dropdown control of the same object: a choice is reported as the
// option's value, not as an index.
template <typename T>
class GenericDropdown : public engine::Component {
    static_assert(std::is_base_of_v<DropdownOption, T>);

public:
    const std::vector<T>& Options() const { return _options; }
    // Set with the scene.
    void SetOptions(std::vector<T> options) { _options = std::move(options); }
    const T& Item(int index) const { return _options.at(index); }

    // Null, with an error line, when the object has no dropdown or the choice has no option.
    const T* SelectedOption() {
        if (!_dropdown) InitializeDropdownReferences();
        if (!_dropdown) {
            engine::Log::Error("The dropdown component is missing on " + gameObject().Name());
            return nullptr;
        }
        return Find(_dropdown->Value());
    }

    void InitializeDropdownReferences() {
        if (_initialized) return;
        _dropdown = GetComponent<engine::ui::Dropdown>();
        if (_dropdown)
            _valueChanged =
                engine::Subscription(_dropdown->OnValueChanged, [this](int index) { OnValueChanged(index); });
        _initialized = true;
    }

    // Rebuilds the control's entries from the options, in order.
    void InspectorOptionsChanged() {
        if (!_dropdown) InitializeDropdownReferences();
        if (!_dropdown) return;
        std::vector<engine::ui::DropdownOption> entries;
        for (const T& option : _options) entries.push_back({option.Text, option.Thumbnail});
        _dropdown->SetOptions(std::move(entries));
    }

    void SelectWithoutNotify(int index) {
        if (!_dropdown) InitializeDropdownReferences();
        if (_dropdown) _dropdown->SetValueWithoutNotify(index);
    }

protected:
    void OnEnable() override { InitializeDropdownReferences(); }
    virtual void OnValueChanged(int index) = 0;

    // Null, with an error line, for an index outside the options.
    const T* Find(int index) const {
        if (index >= 0 && index < static_cast<int>(_options.size())) return &_options[index];
        engine::Log::Error("No option " + std::to_string(index) + " in the dropdown of " +
                           gameObject().Name());
        return nullptr;
    }

private:
    std::vector<T> _options;
    engine::ObjectRef<engine::ui::Dropdown> _dropdown;
    bool _initialized = false;
    engine::Subscription _valueChanged;
};
