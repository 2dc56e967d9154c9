/*
 * Looks up an item's price and contents and converts content values into granted amounts.
 */
#include "economy/shop/PurchaseItem.h"

#include "platform/billing/BillingService.h"

std::string PurchaseItem::Price() const {
    return platform::BillingService::Current().PriceText(Id);
}

float PurchaseItem::ContentValue(ShopItemType type) const {
    const auto found = Content.find(type);
    return found == Content.end() ? 0.0f : found->second.Value();
}

int PurchaseItem::CoinsOf(float value) {
    // Coin contents are fractions of a million: 0.5 gives 500000. Other types are granted as they
    // stand, cut to a whole number.
    const float coins = value * 1'000'000.0f;
    return static_cast<int>(coins);
}

int PurchaseItem::GrantAmount(ShopItemType type, float value) {
    return type == ShopItemType::Coin ? CoinsOf(value) : static_cast<int>(value);
}
