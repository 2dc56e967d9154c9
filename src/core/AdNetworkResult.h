#pragma once

#include <cstdint>

// The outcome of one ad load.
enum class AdNetworkResult : std::int32_t {
    Fill = 0,
    NoFill = 1,
    Fail = 2,
};
