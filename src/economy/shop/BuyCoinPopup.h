#pragma once

#include <map>
#include <memory>

#include "engine/Object.h"
#include "gamedata/ShopItemType.h"
#include "navigation/PopupView.h"

namespace engine::ui {
class Text;
}
class BuyCoinPopupParams;
class ShopContentElement;

// "BuyCoinPopup": offers a coin pack when the player lacks coins.
class BuyCoinPopup : public PopupView {
public:
    engine::ObjectRef<engine::ui::Text> _purchaseAmountText;
    engine::ObjectRef<engine::ui::Text> _totalPriceText;
    // Only its Coin view is used: the coins of the pack fly from there.
    std::map<ShopItemType, engine::ObjectRef<ShopContentElement>> ElementDictionary;

    using PopupView::Open;
    void Open(std::shared_ptr<PopupParams> params) override;
    void OnPurchaseButtonClicked();

private:
    std::shared_ptr<BuyCoinPopupParams> _buyCoinPopupParams;
};
