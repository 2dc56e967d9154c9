/*
 * Builds the wrapping object as plain text; doubled braces print single ones.
 */
#include "core/KorJsonUtility.h"

#include <fmt/format.h>

std::string KorJsonUtility::WrapAsObject(std::string_view rootPropertyName, std::string_view value) {
    return fmt::format("{{ \"{}\": {} }}", rootPropertyName, value);
}
