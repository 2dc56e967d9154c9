#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/billing/StoreProduct.h"

namespace platform {

// The built-in product catalogue: {"products": [{"productId", "priceText", "priceMinorUnits"}]}.
class StoreCatalog {
public:
    // Throws std::runtime_error naming what is wrong.
    static std::vector<StoreProduct> Parse(std::string_view text);
    static std::vector<StoreProduct> Load(const std::filesystem::path& file);
};

}  // namespace platform
