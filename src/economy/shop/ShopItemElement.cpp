/*
 * Writes an item's price and hands a press of its buy button to the shop controller, along with
 * the scene object of the item's coin entry.
 */
#include "economy/shop/ShopItemElement.h"

#include "economy/shop/PriceText.h"
#include "economy/shop/ShopContentElement.h"
#include "economy/shop/ShopController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void ShopItemElement::SetPriceText(const std::string& price) {
    if (_priceText) _priceText->SetText(PriceText::Shown(price));
}

void ShopItemElement::BuyButtonClicked() {
    ShopController* shop = ShopController::Instance();
    if (!shop) return;
    // A missing or empty Coin entry only makes the position null; the purchase is still requested.
    const auto coin = ElementDictionary.find(ShopItemType::Coin);
    engine::GameObject* coinPosition =
        coin != ElementDictionary.end() && coin->second ? &coin->second->gameObject() : nullptr;
    shop->PurchaseItem(Id, coinPosition);
}
