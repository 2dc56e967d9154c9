#pragma once

#include <string>

// A store price as the buy buttons show it: the currency sign before the store's plain number. The shop
// goes on computing with the plain number (the coin packs' bonus).
class PriceText {
public:
    static constexpr const char* CurrencySign = "$";

    // Empty while the store has no price.
    static std::string Shown(const std::string& price);
};
