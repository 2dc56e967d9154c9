#pragma once

#include "engine/Component.h"

// Escape is the back button.
class EscapeButtonListener : public engine::Component {
protected:
    void Update() override;
};
