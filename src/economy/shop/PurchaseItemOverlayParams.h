/*
 * Carries an ItemSale as overlay params, so one object both selects the overlay and supplies its
 * sale.
 */
#pragma once

#include <string>

#include "gamedata/ItemSale.h"
#include "navigation/OverlayParams.h"

class PurchaseItemOverlayParams : public OverlayParams, public ItemSale {
public:
    static inline const std::string ContentType = "PurchaseItemOverlay";

    explicit PurchaseItemOverlayParams(ItemSale sale)
        : OverlayParams(ContentType), ItemSale(std::move(sale)) {}
};
