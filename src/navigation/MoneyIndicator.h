#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/NumberAnimator.h"

namespace engine::ui {
class Text;
}

// A text that shows an amount rolling toward its new value; empty until initialised.
class MoneyIndicator : public engine::Component {
public:
    // Set with the scene.
    void SetText(engine::ui::Text* text) { _text = text; }

    void InitializeValue(int money);
    // Rolls to the new amount in half a second; before any amount was set, shows it at once.
    void UpdateValue(int money);

protected:
    void Update() override;

private:
    engine::ObjectRef<engine::ui::Text> _text;
    std::optional<NumberAnimator> _numberAnimator;
};
