#pragma once

#include <string>
#include <string_view>

// Helpers for JSON text that the record reader cannot take as it comes.
class KorJsonUtility {
public:
    // Makes a bare value (an array from the server, typically) the one property of an object:
    // { "name": value }. Neither the name nor the value is escaped or checked.
    static std::string WrapAsObject(std::string_view rootPropertyName, std::string_view value);
};
