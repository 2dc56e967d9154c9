#include <string>

#include <gtest/gtest.h>

#include "platform/HttpResponse.h"

namespace {

using platform::BodyForLog;
using platform::LoggedBodyBytes;

TEST(BodyForLog, ShowsAShortBodyWholeAndALongOneAsItsStartAndLength) {
    static_assert(LoggedBodyBytes == 512);
    const std::size_t limit = LoggedBodyBytes;
    const std::string atLimit(limit, 'a');
    // A two-byte character straddling the cut is left out whole.
    const std::string straddling = std::string(limit - 1, 'a') + "\u00e9" + std::string(100, 'b');
    struct Case {
        std::string body;
        std::string logged;
    };
    const Case cases[] = {
        {"", ""},
        {"{\"ServerReturnCode\":1}", "{\"ServerReturnCode\":1}"},
        {atLimit, atLimit},
        {atLimit + "b", atLimit + "... (513 bytes)"},
        {std::string(900000, 'x'), std::string(limit, 'x') + "... (900000 bytes)"},
        {straddling, std::string(limit - 1, 'a') + "... (613 bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.size());
        EXPECT_EQ(BodyForLog(c.body), c.logged);
    }
}

}  // namespace
