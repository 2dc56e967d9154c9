/*
 * Fills the widgets of a coin sale and carries out its purchase through ShopController, after
 * checking the balance that BuyItemWithCoins itself does not check.
 */
#include "economy/shop/ItemSaleView.h"

#include <string>

#include "economy/shop/ShopController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"

// Each widget is optional; an unset one is skipped.
void ItemSaleView::Show(const ItemSale& sale) const {
    if (itemNameText) itemNameText->SetText(sale.ItemName);
    if (itemAmountText) itemAmountText->SetText(std::to_string(sale.ItemAmount));
    if (itemImage) itemImage->SetSprite(sale.ItemImage);
    if (itemDescriptionText) itemDescriptionText->SetText(sale.ItemDescription);
    if (itemPriceText) itemPriceText->SetText(std::to_string(sale.ItemPrice));
}

bool ItemSaleView::TryBuy(const ItemSale& sale) {
    // A balance equal to the price is enough: 100 coins buy an item priced 100.
    if (PlayerData::CoinAmount() < sale.ItemPrice) return false;
    if (ShopController* shop = ShopController::Instance())
        shop->BuyItemWithCoins(sale.ItemType, sale.ItemAmount, sale.ItemPrice);
    return true;
}
