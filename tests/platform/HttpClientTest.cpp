/*
 * Exercises the HTTP client against a real loopback server while a headless engine supplies the
 * frames. A post returns a handle at once; the outcome arrives as frames are stepped, in the
 * handle and through the callback. An answer from the server keeps its status and body whatever
 * they are, while a request that got no usable answer ends with status 0 and an error text. The
 * remaining tests cover limits, refusals made before any traffic, cancellation, and requests
 * chained from a callback or awaited in a routine.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "platform/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using platform::FormBody;
using platform::HttpClient;
using platform::HttpRequestHandle;
using platform::HttpResponse;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the fields, which matters because the received form is compared as an ordered
// list.
FormBody Form(const Fields& fields) {
    FormBody body;
    for (const auto& [name, value] : fields) body.Add(name, value);
    return body;
}

// Measures real time on a monotonic clock; engine time advances by fixed steps and says nothing
// about how long the network took.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The client is built on the app's engine, so it is declared after the app and destroyed before
// it.
struct PlatformHttpClient : ::testing::Test {
    test::LoopbackServer server;
    engine::HeadlessApp app;
    HttpClient client{app.GetEngine()};
    std::vector<HttpResponse> delivered;

    // Each callback adds to delivered, which lets a test check both the content of an answer and
    // that it came exactly once.
    HttpRequestHandle Post(const std::string& url, std::optional<double> timeout = 5.0,
                           const FormBody& body = Form({{"gameId", "1"}})) {
        return client.PostForm(url, body, timeout,
                               [this](const HttpResponse& response) { delivered.push_back(response); });
    }
    // Steps frames until the request is done, limited in real seconds because the server answers
    // in real time. Without frames the handle would not complete.
    bool Finish(const HttpRequestHandle& handle, double realSeconds = 5.0) {
        return test::StepUntil(
            app, [&] { return handle.IsDone(); }, realSeconds);
    }
};

TEST_F(PlatformHttpClient, PostsTheFormAndDeliversTheAnswer) {
    server.Answer("/initialize", {200, R"({"ServerReturnCode":0})"});
    // The last field is large enough that curl would otherwise ask for "100-continue".
    const Fields fields = {{"clientApiVersion", "1.2"},
                           {"secretKey", "s3cr&t =+"},
                           {"lang", "Fran\u00e7ais"},
                           {"advertiserId", ""},
                           {"progress", std::string(2 << 20, 'x')}};
    // The fields hold reserved characters, a non-ASCII letter, an empty value and a 2 MiB text, so
    // escaping and large uploads are tested together.
    const FormBody body = Form(fields);
    const HttpRequestHandle handle = Post(server.Url("/initialize"), 5.0, body);
    EXPECT_FALSE(handle.IsDone());
    ASSERT_TRUE(Finish(handle));

    EXPECT_EQ(handle.Response().status, 200);
    EXPECT_EQ(handle.Response().body, R"({"ServerReturnCode":0})");
    EXPECT_THAT(handle.Response().error, IsEmpty());
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].body, handle.Response().body);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& received = requests[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/initialize");
    // The decoded fields have to match in order, with the empty value still present; the next
    // check compares the encoded bytes themselves.
    EXPECT_EQ(received.form, fields);
    EXPECT_EQ(received.body, body.Encode());
    EXPECT_EQ(received.Header("Content-Length"), std::to_string(received.body.size()));
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    // An absent header reads as nullopt. Without Expect the body is sent with no "100-continue"
    // exchange, and without Transfer-Encoding it is not chunked, which fits the Content-Length
    // above.
    EXPECT_EQ(received.Header("Expect"), std::nullopt);
    EXPECT_EQ(received.Header("Transfer-Encoding"), std::nullopt);
}

TEST_F(PlatformHttpClient, HandsOverFailingAndUnreadableAnswersAsTheyCame) {
    server.Answer("/broken", {500, "Internal Server Error"});
    server.Answer("/malformed", {200, "{\"ServerReturnCode\": 0"});
    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    // An HTTP error status is not a client error: the error text stays empty and the caller has to
    // look at the status. The cut-off JSON is passed on too, as the client does not parse bodies.
    const Case cases[] = {
        {"/broken", 500, "Internal Server Error"},
        {"/malformed", 200, "{\"ServerReturnCode\": 0"},
        {"/unscripted", 404, "no scripted answer"},
    };
    for (const auto& [path, status, body] : cases) {
        SCOPED_TRACE(path);
        const HttpRequestHandle handle = Post(server.Url(path));
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle.Response().status, status);
        EXPECT_EQ(handle.Response().body, body);
        EXPECT_THAT(handle.Response().error, IsEmpty());
    }
}

TEST_F(PlatformHttpClient, AnAnswerBodyPastTheCapFailsTheRequest) {
    // Exactly the cap, 8388608 bytes (8 MiB), is still accepted; the second answer has one byte
    // more and fails.
    const std::string largest(HttpClient::MaxBodyBytes, 'r');
    server.Answer("/largest", {200, largest});
    server.Answer("/endless", {200, largest + "r"});

    // Sent without a time-out, so a slow transfer cannot be the reason for a failure here.
    const HttpRequestHandle accepted = Post(server.Url("/largest"), std::nullopt);
    ASSERT_TRUE(Finish(accepted));
    EXPECT_EQ(accepted.Response().status, 200);
    EXPECT_EQ(accepted.Response().body.size(), largest.size());

    const HttpRequestHandle refused = Post(server.Url("/endless"), std::nullopt);
    ASSERT_TRUE(Finish(refused));
    // Although the server answered 200, the status is 0 and the part already received is dropped,
    // so a truncated body cannot pass for a whole one.
    EXPECT_EQ(refused.Response().status, 0);
    EXPECT_EQ(refused.Response().body.size(), 0u);
    EXPECT_EQ(refused.Response().error, "Answer body larger than 8388608 bytes");
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].error, refused.Response().error);
}

TEST_F(PlatformHttpClient, AnAnswerPastTheTimeOutFailsWithinAboutTheTimeOut) {
    // The third value is the server's delay in seconds, far beyond the 0.2 s the request allows.
    server.Answer("/slow", {200, "late", 30.0});
    const auto start = std::chrono::steady_clock::now();
    const HttpRequestHandle handle = Post(server.Url("/slow"), 0.2);
    ASSERT_TRUE(Finish(handle));
    // Leaves room for a busy machine while staying well under the 30 s delay.
    EXPECT_LT(SecondsSince(start), 2.0);
    EXPECT_EQ(handle.Response().status, 0);
    EXPECT_THAT(handle.Response().body, IsEmpty());
    EXPECT_THAT(handle.Response().error, HasSubstr("timed out"));
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(PlatformHttpClient, WithoutATimeOutItWaitsForTheServer) {
    server.Answer("/session", {200, "ok", 0.3});
    const auto start = std::chrono::steady_clock::now();
    const HttpRequestHandle handle = Post(server.Url("/session"), std::nullopt);
    ASSERT_TRUE(Finish(handle));
    // The answer is held back for 0.3 s, so finishing sooner would mean that the client had not
    // waited for it.
    EXPECT_GE(SecondsSince(start), 0.3);
    EXPECT_EQ(handle.Response().status, 200);
    EXPECT_EQ(handle.Response().body, "ok");
}

TEST_F(PlatformHttpClient, PlainHttpReachesLoopbackHostsByAnyOfTheirNames) {
    server.Answer("/ping", {200, "pong"});
    const std::string port = std::to_string(server.Port());
    // The second URL also has its scheme in capitals, which must be matched without regard to
    // case.
    for (const std::string& url :
         {"http://localhost:" + port + "/ping", "HTTP://127.0.0.1:" + port + "/ping"}) {
        SCOPED_TRACE(url);
        const HttpRequestHandle handle = Post(url);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(handle.Response().status, 200);
    }
}

TEST_F(PlatformHttpClient, RefusedRequestsFailAtTheNextFrameWithoutTraffic) {
    server.Answer("/initialize", {200, "{}"});
    const std::string loopback = server.Url("/initialize");
    // NaN compares false with every number, so a plain "not above zero" test would let it through;
    // infinity is positive and needs its own check as well.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string url;
        std::optional<double> timeout;
        std::string error;
    };
    const Case cases[] = {
        {"http://192.0.2.10/initialize", 5.0, "Refused plain http to 192.0.2.10"},
        {"http://example.com/initialize", 5.0, "only loopback hosts"},
        {"http://127.0.0.1.example.com/initialize", 5.0, "only loopback hosts"},
        {"http://[::ffff:192.0.2.10]/initialize", 5.0, "only loopback hosts"},
        {"ftp://127.0.0.1/initialize", 5.0, "Refused URL scheme \"ftp\""},
        {"file:///etc/passwd", 5.0, "Refused URL scheme \"file\""},
        {"", 5.0, "Malformed URL"},
        {"not a url", 5.0, "Malformed URL"},
        {"https://", 5.0, "Malformed URL"},
        {"https://[::1/initialize", 5.0, "Malformed URL"},
        {loopback + std::string("\0/other", 7), 5.0, "Malformed URL"},
        {"http://127.0.0.1/a b", 5.0, "Malformed URL"},
        {loopback, 0.0, "Invalid time-out"},
        {loopback, -1.0, "Invalid time-out"},
        {loopback, nan, "Invalid time-out"},
        {loopback, infinity, "Invalid time-out"},
    };
    for (const auto& [url, timeout, error] : cases) {
        SCOPED_TRACE(url);
        // Cleared for each case, so the count of one below belongs to this request alone.
        delivered.clear();
        const HttpRequestHandle handle = Post(url, timeout);
        // Even an immediate refusal is reported a frame later, so the caller holds the handle
        // before the callback can run.
        EXPECT_FALSE(handle.IsDone());
        EXPECT_TRUE(delivered.empty());
        app.Step();
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Response().status, 0);
        EXPECT_THAT(handle.Response().error, HasSubstr(error));
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0].error, handle.Response().error);
    }
    // The time-out cases use a URL the server would answer, so an empty list shows that they were
    // stopped before sending.
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(PlatformHttpClient, AHandleOutlivesItsClientAsCancelled) {
    server.Answer("/slow", {200, "late", 30.0});
    auto own = std::make_unique<HttpClient>(app.GetEngine());
    bool called = false;
    const HttpRequestHandle handle = own->PostForm(server.Url("/slow"), Form({}), std::nullopt,
                                                   [&](const HttpResponse&) { called = true; });
    // Waits until the server has the request, so that the client is destroyed in the middle of a
    // transfer and not before it began.
    ASSERT_TRUE(test::StepUntil(app, [&] { return !server.Requests().empty(); }));
    own.reset();
    app.Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Response().status, 0);
    // The handle still gets a final response after its client is gone, so code polling it does not
    // wait for ever.
    EXPECT_EQ(handle.Response().error, "Request cancelled");
    // Cancelling by destruction skips the callback, whose captures may no longer exist by then.
    EXPECT_FALSE(called);
}

TEST_F(PlatformHttpClient, ARoutineAwaitsTheHandleAndMayChainARequestFromTheCallback) {
    server.Answer("/first", {200, "1"});
    server.Answer("/second", {200, "2"});
    struct Host : engine::Component {};
    Host& host = app.GetScene().CreateObject("host").AddComponent<Host>();
    // Empty until the first callback runs, which posts the second request from inside the client's
    // own delivery.
    std::optional<HttpRequestHandle> second;
    const HttpRequestHandle first = client.PostForm(
        server.Url("/first"), Form({}), 5.0,
        [&](const HttpResponse&) { second = client.PostForm(server.Url("/second"), Form({}), 5.0); });
    std::vector<std::string> bodies;
    // The captures live in this lambda object and not in the coroutine frame, so it must outlive
    // the routine. The handle is a by-value parameter and is copied into the frame.
    auto await = [&](HttpRequestHandle handle) -> engine::Routine {
        // Named first: g++ 12 destroys a by-value capture twice in a braced co_yield operand.
        engine::WaitUntil answered{[handle] { return handle.IsDone(); }};
        co_yield std::move(answered);
        bodies.push_back(handle.Response().body);
        // The optional is tested first, because the routine may get here before the callback has
        // filled it.
        co_yield engine::WaitUntil{[&] { return second && second->IsDone(); }};
        bodies.push_back(second->Response().body);
    };
    host.StartRoutine(await(first));
    ASSERT_TRUE(test::StepUntil(app, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
