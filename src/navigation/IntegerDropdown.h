#pragma once

#include "engine/Event.h"
#include "navigation/GenericDropdown.h"

// Reports the chosen option's integer value.
class IntegerDropdown : public GenericDropdown<IntegerOption> {
public:
    engine::Event<int> ValueChanged;

protected:
    void OnValueChanged(int index) override;
};
