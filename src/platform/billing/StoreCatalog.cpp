/*
 * Reads the product list from JSON text, in file order, and checks every entry before keeping it.
 * Load only fetches the file's text and leaves the rest to Parse. One bad entry rejects the whole
 * catalogue, so callers get a complete list or an exception.
 */
#include "platform/billing/StoreCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace platform {

std::vector<StoreProduct> StoreCatalog::Parse(std::string_view text) {
    std::vector<StoreProduct> products;
    std::set<std::string> ids;
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        for (const nlohmann::json& entry : root.at("products")) {
            StoreProduct product{entry.at("productId").get<std::string>(),
                                 entry.at("priceText").get<std::string>(),
                                 entry.at("priceMinorUnits").get<std::int64_t>()};
            if (product.productId.empty()) throw std::runtime_error("a product has an empty id");
            if (product.priceMinorUnits < 0)
                throw std::runtime_error("\"" + product.productId + "\" has a negative price");
            // The set's insert reports false for an id already seen, which catches a repeat
            // anywhere in the list.
            if (!ids.insert(product.productId).second)
                throw std::runtime_error("\"" + product.productId + "\" is listed twice");
            products.push_back(std::move(product));
        }
    } catch (const nlohmann::json::exception& error) {
        // Missing keys and wrong types land here as well as bad syntax, since at and get throw the
        // library's own exceptions.
        throw std::runtime_error(std::string("The store catalogue is malformed: ") + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("The store catalogue is invalid: ") + error.what());
    }
    return products;
}

std::vector<StoreProduct> StoreCatalog::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("The store catalogue " + file.string() + " cannot be read.");
    std::stringstream text;
    // An empty file gives an empty string, which Parse rejects as malformed.
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace platform
