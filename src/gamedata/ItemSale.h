#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "gamedata/ShopItemType.h"

// A coin sale of an item, as the power-up popup and the coin-purchase overlay show it.
struct ItemSale {
    std::string ItemName;
    int ItemAmount = 0;
    std::shared_ptr<const engine::Sprite> ItemImage;
    std::string ItemDescription;
    // Coins.
    int ItemPrice = 0;
    ShopItemType ItemType = ShopItemType::Undo;
};
