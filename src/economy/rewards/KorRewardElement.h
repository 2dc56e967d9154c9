#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// One amount tile of a reward popup.
class KorRewardElement : public engine::Component {
public:
    // Set with the scene.
    engine::ObjectRef<engine::ui::Text> _amountText;

    void Initialize(const std::string& text);
};
