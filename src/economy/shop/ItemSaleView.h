#pragma once

#include "engine/Object.h"
#include "gamedata/ItemSale.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The texts and the picture of a coin sale, set with the scene.
struct ItemSaleView {
    engine::ObjectRef<engine::ui::Text> itemNameText;
    engine::ObjectRef<engine::ui::Text> itemAmountText;
    engine::ObjectRef<engine::ui::Text> itemDescriptionText;
    engine::ObjectRef<engine::ui::Text> itemPriceText;
    engine::ObjectRef<engine::ui::Image> itemImage;

    void Show(const ItemSale& sale) const;
    // Grants the sale for its price when the player has the coins; false otherwise.
    static bool TryBuy(const ItemSale& sale);
};
