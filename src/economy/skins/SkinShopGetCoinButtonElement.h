#pragma once

#include "ads/RewardedClaimElement.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

struct SkinShopGetCoinButtonElementData {
    float CoinAmount = 0;
    bool IsActive = false;
};

// The coin tab's button that gives coins for a rewarded video: the coins fly from its icon, and the
// button comes back once the last one has landed.
class SkinShopGetCoinButtonElement : public RewardedClaimElement {
public:
    // As the first coin lands; the tab adds the coins.
    engine::Event<> SkinShopGetCoinClaimed;

    // Set with the scene; the button is the one on the element's object when not set.
    engine::ObjectRef<engine::ui::Text> _coinAmount;
    engine::ObjectRef<engine::ui::Button> _button;
    engine::ObjectRef<engine::GameObject> _coinIcon;

    void SetView(const SkinShopGetCoinButtonElementData& data);
    void OnClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAdWaitEnded() override;

private:
    void SetInteractable(bool interactable);

    engine::Subscription _clicked;
};
