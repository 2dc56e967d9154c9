#pragma once

#include <vector>

#include "economy/shop/PurchaseItem.h"

// The coin pack offered to a player short of coins, and its popup.
class CoinPackOffer {
public:
    // The shop's coin packs by the amount of their price, lowest first; a pack whose price text
    // does not read as a number comes after those that do.
    static std::vector<const PurchaseItem*> ByPrice(const std::vector<PurchaseItem>& items);
    // The cheapest pack whose coins cover the price, else the dearest; null when the shop has none.
    static const PurchaseItem* Covering(const std::vector<PurchaseItem>& items, float price);
    // Queues "BuyCoinPopup" for the pack.
    static void Open(const PurchaseItem& pack);
};
