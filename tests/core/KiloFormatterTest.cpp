/*
 * Pins the K, M and B texts of KiloFormatter for both signs, out to both ends of int.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/KiloFormatter.h"

namespace {

TEST(KiloFormatter, KiloFormat) {
    struct Case {
        int num;
        const char* text;
    };
    // Shortening starts at 10000; 9999 only gets a point as separator. The one decimal is cut, so
    // 999999 gives 999.9K and never reaches 1000K.
    const Case cases[] = {
        {0, "0"},         {999, "999"},        {9999, "9.999"},       {-9999, "-9.999"},
        {10000, "10K"},   {12345, "12.3K"},    {12399, "12.3K"},      {999999, "999.9K"},
        {1000000, "1M"},  {2500000, "2.5M"},   {999999999, "999.9M"}, {1000000000, "1B"},
        {-25000, "-25K"}, {-2500000, "-2.5M"}, {INT_MAX, "2.1B"},     {INT_MIN, "-2.1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(KiloFormatter::KiloFormat(c.num), c.text) << c.num;
}

}  // namespace
