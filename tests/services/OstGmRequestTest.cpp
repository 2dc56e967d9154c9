/*
 * Checks the two ends of a request without a server: how an answer body is judged and how the form
 * and address are built. Each body goes through GetServerResult with the log captured, and the
 * verdict, the object handed back and the log line are compared together. The request tests set
 * the static config or address first, because the code under test reads it from there.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"
#include "support/LogCapture.h"

using engine::LogChannel;

namespace {

struct ServerResultCase {
    const char* body;
    bool accepted;
    // Separate from accepted, because a refused answer can still hand its object back to the
    // caller.
    bool keepsObject;
    // Compared only when logLine is set; in the accepted rows its value has no effect.
    LogChannel channel;
    const char* logLine;  // nullptr: nothing logged
};

void PrintTo(const ServerResultCase& c, std::ostream* os) {
    *os << c.body;
}

class OstGmServerResult : public ::testing::TestWithParam<ServerResultCase> {
protected:
    void SetUp() override { OstLog::IsDebugModeOn = true; }
};

TEST_P(OstGmServerResult, AcceptsOnlyAReturnCodeOfZero) {
    const ServerResultCase& c = GetParam();
    test::LogCapture log;
    std::optional<nlohmann::json> result;

    EXPECT_EQ(OstGmHelper::GetServerResult(c.body, result), c.accepted);
    EXPECT_EQ(result.has_value(), c.keepsObject);
    if (c.keepsObject) {
        EXPECT_EQ(*result, nlohmann::json::parse(c.body));
    }
    if (c.logLine) {
        // Exactly one entry is required, and the test stops here otherwise, since the next lines
        // read the first entry.
        ASSERT_EQ(log.Entries().size(), 1u) << c.body;
        EXPECT_EQ(log.Entries()[0].channel, c.channel) << c.body;
        EXPECT_EQ(log.Entries()[0].text, std::string("[OstGmHelper] : ") + c.logLine);
    } else {
        EXPECT_TRUE(log.Entries().empty()) << c.body;
    }
}

// A code of -1 in the message means none was read. An empty object gives that and is still handed
// back, while an array or broken JSON gives it with no object. A null code takes a path of its
// own: a warning, and the object is dropped.
INSTANTIATE_TEST_SUITE_P(
    Bodies, OstGmServerResult,
    ::testing::Values(
        ServerResultCase{R"({"ServerReturnCode":0,"playerId":5})", true, true, LogChannel::Error, nullptr},
        // The value's text form is parsed, so a text "0" counts as well.
        ServerResultCase{R"({"ServerReturnCode":"0"})", true, true, LogChannel::Error, nullptr},
        ServerResultCase{R"({"ServerReturnCode":1})", false, true, LogChannel::Error,
                         "Server Error! ServerReturnCode: 1 result[\"ServerReturnCode\"] = 1"},
        ServerResultCase{R"({})", false, true, LogChannel::Error, "Server Error! ServerReturnCode: -1"},
        // A value that does not parse as an integer leaves the code at 0 and still fails.
        ServerResultCase{R"({"ServerReturnCode":"ok"})", false, true, LogChannel::Error,
                         "Server Error! ServerReturnCode: 0 result[\"ServerReturnCode\"] = ok"},
        ServerResultCase{R"([0])", false, false, LogChannel::Error, "Server Error! ServerReturnCode: -1"},
        ServerResultCase{R"({"ServerReturnCode":0,)", false, false, LogChannel::Error,
                         "Server Error! ServerReturnCode: -1"},
        ServerResultCase{R"({"ServerReturnCode":null})", false, false, LogChannel::Warning,
                         R"(Response CAN NOT be parsed: {"ServerReturnCode":null})"}));

TEST(OstGmCreateRequest, StartsWithTheThreeCommonFieldsInOrder) {
    engine::HeadlessApp app;
    OstGm::SetConfig(std::make_unique<OstGmConfig>(77, "key&with=signs"));

    // The secret holds an ampersand and an equals sign on purpose. Left unescaped they would split
    // it into extra fields; they must come out as %26 and %3D.
    EXPECT_EQ(OstGm::CreateRequest().Encode(), "clientApiVersion=1.2&secretKey=key%26with%3Dsigns&gameId=77");
}

TEST(OstGmCreateRequest, EndpointsHangOffTheTrackerAddress) {
    OstGm::OstGmTrackerUrl = "https://gm.example.test/tracker";

    // The address is stored without a trailing slash; the slash before the endpoint name is added
    // when the two are joined.
    EXPECT_EQ(OstGmHttp::EndpointUrl("initialize"), "https://gm.example.test/tracker/initialize");
}

}  // namespace
