#pragma once

#include <cstdint>
#include <string>

// A product of the store's catalogue: its price as the store shows it and in minor currency units.
namespace platform {

struct StoreProduct {
    std::string productId;
    std::string priceText;
    std::int64_t priceMinorUnits = 0;
};

}  // namespace platform
