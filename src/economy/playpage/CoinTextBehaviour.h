#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// A coin counter that counts up or down to each new balance in one second.
class CoinTextBehaviour : public engine::Component {
public:
    static constexpr float CountSeconds = 1.0f;
    static constexpr int DecimalPlaces = 2;

    void SetSceneValues(engine::ui::Text* coinText);

    // Counts from the balance of the last completed count to the new balance; nothing without one.
    void UpdateCoin(std::optional<int> coinAmount);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ObjectRef<engine::ui::Text> _coinText;
    int _currentCoinAmount = 0;
    engine::Subscription _coinChanged;
};
