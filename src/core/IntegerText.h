#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A 32-bit integer written as text, as the server and the settings write them: blanks around it and
// a leading sign allowed. None for anything else, or for a value out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
