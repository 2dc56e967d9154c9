/*
 * Puts the currency sign before a price, leaving an empty one empty.
 */
#include "economy/shop/PriceText.h"

std::string PriceText::Shown(const std::string& price) {
    return price.empty() ? price : CurrencySign + price;
}
