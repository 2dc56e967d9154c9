#pragma once

#include <cstdint>

// Flags of a shop item; an item may combine them.
enum class PurchaseType : std::int32_t { None = 0, NoAds = 2, SpecialOffer = 4, Bundle = 8, CoinPack = 16 };

constexpr PurchaseType operator|(PurchaseType a, PurchaseType b) {
    return static_cast<PurchaseType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(PurchaseType value, PurchaseType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}
