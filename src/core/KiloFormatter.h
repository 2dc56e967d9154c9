#pragma once

#include <string>

// The short text of a count (prices, coin rewards): "9.999", "12.3K", "2.5M", "-25K", "1B".
class KiloFormatter {
public:
    static std::string KiloFormat(int num);
};
