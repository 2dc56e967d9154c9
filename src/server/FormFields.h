#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// The fields of a URL-encoded form body. Every reader throws RequestError (Malformed) naming the field
// when it is missing or of the wrong kind.
class FormFields {
public:
    // Throws RequestError (Malformed) for a body that is not "name=value&..." with plain field names
    // (letters, digits, "_"), a bad %-escape or a field given twice.
    static FormFields Decode(std::string_view body);

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::optional<std::string> Find(std::string_view name) const;
    const std::string& Text(std::string_view name) const;
    // A whole decimal number, optionally negative.
    std::int64_t Integer(std::string_view name) const;
    // Decimal ids joined by ","; the empty text gives none.
    std::vector<int> Ids(std::string_view name) const;
    // The field's text read as JSON.
    nlohmann::json Json(std::string_view name) const;

    // Every field but the one left out, as a JSON object, for the record of what was received.
    nlohmann::ordered_json ToJsonWithout(std::string_view leftOut) const;

private:
    const std::string* Lookup(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace server
