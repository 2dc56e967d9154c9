/*
 * Names what granted a timed bonus; a balloon is the one source.
 */
#pragma once

#include <cstdint>

enum class MultiplierSource : std::int32_t {
    Balloon = 0,
};
