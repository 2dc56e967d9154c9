#include <string>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/HeadlessApp.h"
#include "platform/Ping.h"
#include "platform/ScopedEnvironment.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

using platform::Ping;

// A TCP socket on 127.0.0.1 and a free port, listening or only bound (which refuses connections).
class LoopbackSocket {
public:
    LoopbackSocket(bool listening, int backlog = 16) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        _port = ntohs(address.sin_port);
        if (listening) {
            EXPECT_EQ(::listen(_socket, backlog), 0);
        }
    }
    ~LoopbackSocket() { ::close(_socket); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    std::string Target() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    int _socket;
    int _port = 0;
};

struct PlatformPing : ::testing::Test {
    engine::HeadlessApp app;

    bool Finish(const Ping& ping) {
        return test::StepUntil(app, [&] { return ping.IsDone(); });
    }
};

TEST_F(PlatformPing, AListenerAnswersWithTheTimeTheEngineClockMeasured) {
    LoopbackSocket listener(true);
    const Ping ping = Ping::Start(listener.Target(), 2.0);
    EXPECT_FALSE(ping.IsDone());
    EXPECT_EQ(ping.TimeMs(), -1);
    ASSERT_TRUE(Finish(ping));
    EXPECT_GE(ping.TimeMs(), 20);
    EXPECT_LE(ping.TimeMs(), 2000);
    EXPECT_EQ(ping.TimeMs() % 20, 0) << "measured once per 0.02 s frame";
}

TEST_F(PlatformPing, ARefusedConnectionFails) {
    LoopbackSocket closed(false);
    const Ping ping = Ping::Start(closed.Target(), 2.0);
    ASSERT_TRUE(Finish(ping));
    EXPECT_EQ(ping.TimeMs(), -1);
}

TEST_F(PlatformPing, AConnectionStillPendingAtTheDeadlineFails) {
    // A listener that never accepts and whose queue is full leaves a new connect hanging.
    LoopbackSocket listener(true, 0);
    const Ping filler = Ping::Start(listener.Target(), 60.0);
    ASSERT_TRUE(Finish(filler));
    ASSERT_GE(filler.TimeMs(), 0);

    const Ping ping = Ping::Start(listener.Target(), 0.1);
    app.Step(4);
    EXPECT_FALSE(ping.IsDone());
    app.Step();
    ASSERT_TRUE(ping.IsDone());
    EXPECT_EQ(ping.TimeMs(), -1);
}

TEST_F(PlatformPing, FailsAtOnceWhenNoPingIsPossible) {
    LoopbackSocket listener(true);
    struct Case {
        std::string target;
        double deadline;
        bool warns;
    };
    const Case cases[] = {
        {"", 1.0, false},
        {listener.Target(), 0.0, false},
        {listener.Target(), -1.0, false},
        {"localhost:" + listener.Target().substr(10), 1.0, true},
        {"example.com", 1.0, true},
        {"127.0.0.1:0", 1.0, true},
        {"127.0.0.1:65536", 1.0, true},
        {"127.0.0.1:http", 1.0, true},
        {"127.0.0.1:", 1.0, true},
        {"[::1", 1.0, true},
        {"[::1]x", 1.0, true},
    };
    for (const auto& [target, deadline, warns] : cases) {
        SCOPED_TRACE(target);
        test::LogCapture log;
        const Ping ping = Ping::Start(target, deadline);
        EXPECT_TRUE(ping.IsDone());
        EXPECT_EQ(ping.TimeMs(), -1);
        EXPECT_EQ(log.Contains(engine::LogChannel::Warning, "Ping target"), warns);
    }
}

TEST(PlatformPingWithoutEngine, FailsAtOnce) {
    LoopbackSocket listener(true);
    const Ping ping = Ping::Start(listener.Target(), 1.0);
    EXPECT_TRUE(ping.IsDone());
    EXPECT_EQ(ping.TimeMs(), -1);
}

TEST(PlatformPingTarget, ComesFromTheEnvironmentAndIsEmptyWithout) {
    {
        test::ScopedEnvironment unset("RINGBALLS_PING_TARGET", nullptr);
        EXPECT_EQ(Ping::Target(), "");
    }
    test::ScopedEnvironment set("RINGBALLS_PING_TARGET", "127.0.0.1:53");
    EXPECT_EQ(Ping::Target(), "127.0.0.1:53");
}

}  // namespace
