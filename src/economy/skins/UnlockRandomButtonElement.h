#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

struct UnlockRandomButtonElementData {
    float PriceText = 0;
    bool IsActive = false;
};

// The coin tab's random-unlock button with its price.
class UnlockRandomButtonElement : public engine::Component {
public:
    // Set with the scene.
    engine::ObjectRef<engine::ui::Text> _priceText;

    // Shown only while a set can be unlocked.
    void SetView(const UnlockRandomButtonElementData& data);
};
