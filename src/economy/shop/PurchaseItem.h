#pragma once

#include <map>
#include <string>

#include "economy/shop/PurchaseType.h"
#include "engine/Object.h"
#include "gamedata/ShopItemType.h"
#include "services/SerializableRemoteValue.h"

class ShopItemElement;
class ShopContentElement;

using ShopItemDictionary = std::map<ShopItemType, SerializableRemoteFloat>;

// One store product of the shop page, set with the scene.
struct PurchaseItem {
    std::string Id;
    ShopItemDictionary Content;
    engine::ObjectRef<ShopItemElement> Element;
    PurchaseType Type = PurchaseType::None;
    engine::ObjectRef<ShopContentElement> ExtraTextContainer;

    // The store's price text of product Id.
    std::string Price() const;
    bool isCoinPack() const { return HasFlag(Type, PurchaseType::CoinPack); }

    // The content of a type, 0 when the item has none.
    float ContentValue(ShopItemType type) const;
    // Coin contents count in millions.
    static int CoinsOf(float value);
    // What granting a content of a type gives.
    static int GrantAmount(ShopItemType type, float value);
};
