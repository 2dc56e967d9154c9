/*
 * Composes the error text around the name of the rejected type.
 */
#include "core/CustomStatException.h"

#include <fmt/format.h>

CustomStatException::CustomStatException(std::string_view typeName)
    : std::runtime_error(fmt::format("Given Type: {} is NOT numerical", typeName)) {}
