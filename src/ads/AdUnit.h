#pragma once

#include <cstdint>
#include <string>

enum class AdEnvironment : std::int32_t {
    Test = 0,
    Production = 1,
};

// The network's app key of one application, platform and environment.
struct AdUnit {
    std::string GameId;
};
