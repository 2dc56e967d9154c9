/*
 * Chooses the coin pack to offer for a price in coins and opens its popup. Covering goes through
 * the packs in the order of ByPrice, which sorts them by the number PriceValue reads from the
 * store's price text. The returned pointers refer to elements of the caller's vector, so they are
 * valid only while it lives and is not reallocated.
 */
#include "economy/shop/CoinPackOffer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

// The amount of a store price text such as "$10.99", "4,99 €" or "1.234,56 zł": the last separator
// followed by fewer than three digits is the decimal point, the others group thousands.
std::optional<double> PriceValue(const std::string& text) {
    // Starts with the first digit, so currency signs and separators before it are dropped;
    // separators at the end are cut off below.
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (IsSeparator(c) && !kept.empty())) kept += c;
    while (!kept.empty() && IsSeparator(kept.back())) kept.pop_back();
    if (kept.empty()) return std::nullopt;
    const size_t last = kept.find_last_of(".,");
    // "1.234,56" has two digits after the comma and becomes 1234.56, whereas "1,234" has three and
    // becomes 1234.
    const bool hasDecimals = last != std::string::npos && kept.size() - last - 1 < 3;
    std::string number;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!IsSeparator(kept[i]))
            number += kept[i];
        else if (hasDecimals && i == last)
            number += '.';
    }
    return std::stod(number);
}

int CoinsOf(const PurchaseItem& pack) {
    return PurchaseItem::CoinsOf(pack.ContentValue(ShopItemType::Coin));
}

}  // namespace

std::vector<const PurchaseItem*> CoinPackOffer::ByPrice(const std::vector<PurchaseItem>& items) {
    std::vector<std::pair<std::optional<double>, const PurchaseItem*>> packs;
    for (const PurchaseItem& item : items)
        if (item.Type == PurchaseType::CoinPack) packs.emplace_back(PriceValue(item.Price()), &item);
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) {
        // Packs without a readable price go behind the priced ones; among themselves they compare
        // as equal and keep their order through the stable sort.
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return *a.first < *b.first;
    });
    std::vector<const PurchaseItem*> sorted;
    for (const auto& pack : packs) sorted.push_back(pack.second);
    return sorted;
}

const PurchaseItem* CoinPackOffer::Covering(const std::vector<PurchaseItem>& items, float price) {
    const std::vector<const PurchaseItem*> packs = ByPrice(items);
    if (packs.empty()) return nullptr;
    // The order makes the first match the cheapest. With priced packs of 100, 500 and 1000 coins,
    // rising in price, a price of 300 picks the 500 pack; at 2000 none is enough and the last pack
    // is offered.
    const auto covering = std::find_if(packs.begin(), packs.end(),
                                       [price](const PurchaseItem* pack) { return CoinsOf(*pack) >= price; });
    return covering == packs.end() ? packs.back() : *covering;
}

void CoinPackOffer::Open(const PurchaseItem& pack) {
    const auto coins = static_cast<float>(CoinsOf(pack));
    if (PopupManager* popups = Nav::Popup())
        popups->Register(
            std::make_shared<BuyCoinPopupParams>(pack.Id, pack.Price(), NumberText::General(coins)));
}
