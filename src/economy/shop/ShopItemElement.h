#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "gamedata/ShopItemType.h"

namespace engine::ui {
class Text;
}
class ShopContentElement;

// A purchase item's view on the shop page.
class ShopItemElement : public engine::Component {
public:
    using ShopContentElementDictionary = std::map<ShopItemType, engine::ObjectRef<ShopContentElement>>;

    // The product its buy button buys.
    std::string Id;
    engine::ObjectRef<engine::ui::Text> _priceText;
    ShopContentElementDictionary ElementDictionary;

    void SetPriceText(const std::string& price);
    // Bound to the element's buy button.
    void BuyButtonClicked();
};
