#pragma once

#include "engine/Event.h"
#include "navigation/GenericDropdown.h"

// Reports the chosen option's float value.
class FloatDropdown : public GenericDropdown<FloatOption> {
public:
    engine::Event<float> ValueChanged;

protected:
    void OnValueChanged(int index) override;
};
