#include "core/KiloFormatter.h"

#include <algorithm>
#include <cstdint>

#include "core/NumberText.h"

namespace {

// A count of whole units shown with at most one decimal of the unit, cut down.
std::string Units(std::int64_t num, std::int64_t unit, const char* suffix) {
    const std::int64_t tenths = num / (unit / 10);
    return NumberText::Decimals(static_cast<double>(tenths) / 10.0, 1) + suffix;
}

// Wide enough for the magnitude of the lowest int.
std::string Format(std::int64_t num) {
    if (num >= 10000) {
        if (num < 1000000) return Units(num, 1000, "K");
        if (num < 1000000000) return Units(num, 1000000, "M");
        return Units(num, 1000000000, "B");
    }
    if (num <= -10000) return "-" + Format(-num);
    return NumberText::N0(static_cast<double>(num));
}

}  // namespace

std::string KiloFormatter::KiloFormat(int num) {
    std::string text = Format(num);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}
