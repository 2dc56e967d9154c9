#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "navigation/PopupView.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class SpecialOfferPopupParams;

// The special offer's popup ("SpecialOffer"): the coins, the price, the countdown and the buy button.
class SpecialOfferPopup : public PopupView {
public:
    engine::ObjectRef<engine::ui::Button> _purchaseButton;
    engine::ObjectRef<engine::ui::Text> _coinsText;
    engine::ObjectRef<engine::ui::Text> _timerText;
    engine::ObjectRef<engine::ui::Text> _priceText;
    // Where the offer's coins fly from.
    engine::ObjectRef<engine::GameObject> _coinPos;
    bool timerActive = false;

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    void Close() override;
    void Purchase();

protected:
    void Update() override;

private:
    void Initialize(std::shared_ptr<SpecialOfferPopupParams> params);

    std::shared_ptr<SpecialOfferPopupParams> _params;
    std::vector<engine::Subscription> _storeReports;
    engine::Subscription _purchaseClick;
};
