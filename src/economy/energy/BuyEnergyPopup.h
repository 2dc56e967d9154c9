/*
 * Declares a popup that holds one offer at a time and the state of a video request. Scene objects
 * come in through SetSceneValues and the offer through Open, and the click handlers work on what
 * both have stored. The video path needs SetSceneValues first, since the trigger is built there.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/RewardedAdTrigger.h"
#include "ads/RewardedTriggerPipe.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

class BuyEnergyPopupParams;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Offers the missing energy for coins, or fewer units for a rewarded video, with the live countdown.
class BuyEnergyPopup : public PopupView {
public:
    // A video granted energy.
    static inline engine::Event<> EnergyPurchased;

    // Texts and buttons may stay null; each use checks them.
    struct SceneValues {
        engine::ui::Text* purchaseAmountText = nullptr;
        engine::ui::Text* adAmountText = nullptr;
        engine::ui::Text* totalPriceText = nullptr;
        engine::ui::Text* currentAmountText = nullptr;
        engine::ui::Text* countdownText = nullptr;
        engine::ui::Button* purchaseButton = nullptr;
        engine::ui::Button* watchAdButton = nullptr;
        std::string rewardedReason;
        RewardedTriggerPipe rewardedPipe;
    };
    void SetSceneValues(SceneValues values);

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;

    void OnPurchaseButtonClicked();
    void OnWatchAdButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateTexts(const std::string& countdown);
    void EndAdWait();
    void SetButtonsInteractable(bool interactable);

    engine::ObjectRef<engine::ui::Text> _purchaseAmountText;
    engine::ObjectRef<engine::ui::Text> _adAmountText;
    engine::ObjectRef<engine::ui::Text> _totalPriceText;
    engine::ObjectRef<engine::ui::Text> _currentAmountText;
    engine::ObjectRef<engine::ui::Text> _countdownText;
    engine::ObjectRef<engine::ui::Button> _purchaseButton;
    engine::ObjectRef<engine::ui::Button> _watchAdButton;
    std::unique_ptr<RewardedAdTrigger> _rewardedTrigger;

    // Empty until the first Open with matching parameters; a purchase click before that returns
    // without closing the popup.
    std::shared_ptr<BuyEnergyPopupParams> _buyEnergyPopupParams;
    // What the video grants, already clamped; this is paid out, not the parameter's own value.
    int _adRewardAmount = 0;
    // True from the watch click until the trigger reports success or failure; it blocks a second
    // request.
    bool _waitingForAd = false;
    engine::Subscription _timeUpdated;
};
