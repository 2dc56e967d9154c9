/*
 * Checks how InternetConnectionController follows reachability and how its ping ends. Reachability
 * is forced to a level and time is run past the poll, after which the raised events and waiting
 * actions are compared. Pings go to loopback sockets that answer, refuse or stay silent, chosen
 * through an environment variable. A ping runs as a coroutine under a fixed key, so the tests wait
 * for that key to be released and a second ping is refused meanwhile.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/CoroutineController.h"
#include "engine/HeadlessApp.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "support/LogCapture.h"

using platform::Reachability;
using platform::ReachabilityLevel;

namespace {

// A loopback listener on a free port. With `answers` false its accept queue is filled first, so a
// further connect gets no answer at all.
class Listener {
public:
    explicit Listener(bool answers) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is still 0, which lets the system pick a free one; getsockname
        // below reads back which.
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // On Linux a backlog of 0 still leaves room for one finished connection, which is why
        // silence takes the fillers below.
        listen(_socket, 0);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // The system completes the handshake by itself, so a client gets connected although accept
        // is never called.
        if (answers) return;
        for (int i = 0; i < 2; ++i) {
            // Non-blocking, because a connect that gets no answer would otherwise hold up the test
            // here.
            const int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // Kept open until the destructor, so the queue stays full for as long as the listener
            // lives.
            _fillers.push_back(client);
        }
    }
    ~Listener() {
        for (int client : _fillers) close(client);
        close(_socket);
    }
    std::string Target() const { return "127.0.0.1:" + std::to_string(_port); }

private:
    int _socket;
    int _port = 0;
    std::vector<int> _fillers;
};

// A port nobody listens on: the connection is refused at once.
std::string RefusedTarget() {
    // Serves only to find a free port. The text is built first, then the listener closes on return
    // and leaves the port without one.
    const Listener closed(true);
    return closed.Target();
}

// Never finishes, so it keeps the key it is started under taken.
engine::Routine HoldForever() {
    while (true) co_yield nullptr;
}

struct InternetConnectionControllerTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    void Initialize(ReachabilityLevel level) {
        // Comes first because Initialize reads the level at once.
        Reachability::Force(level);
        InternetConnectionController::Initialize();
    }
    // Past the one-second poll.
    void Poll(ReachabilityLevel level) {
        Reachability::Force(level);
        app.RunFor(1.1);
    }

    std::vector<bool> PingAndWait() {
        // A list rather than a single flag, so that a missing or a doubled answer shows. The
        // callback writes to this local, so the ping has to be over before the method returns.
        std::vector<bool> results;
        InternetConnectionController::PingGoogle([&](bool online) { results.push_back(online); });
        const bool ended =
            app.RunUntil([] { return !CoroutineController::IsCoroutineRunning("PingRoutine"); }, 1.0);
        EXPECT_TRUE(ended) << "the ping's key is released";
        return results;
    }

    test::LogCapture log;
    engine::HeadlessApp app;
    std::vector<bool> statuses;
    // Declared after statuses, so it subscribes when the list exists and unsubscribes before the
    // list is gone.
    engine::Subscription statusEvents{InternetConnectionController::StatusChanged,
                                      [this](bool hasConnection) { statuses.push_back(hasConnection); }};
};

}  // namespace

TEST_F(InternetConnectionControllerTest, FirstReadingRaisesTheStatusInsideInitializeAndOnlyOnce) {
    Initialize(ReachabilityLevel::ViaLocalAreaNetwork);
    // No frame has run yet, so the event must have been raised within Initialize itself.
    EXPECT_EQ(statuses, std::vector<bool>{true});
    EXPECT_TRUE(InternetConnectionController::HasConnection());
    EXPECT_EQ(InternetConnectionController::InternetReachability(), ReachabilityLevel::ViaLocalAreaNetwork);

    Reachability::Force(ReachabilityLevel::NotReachable);
    InternetConnectionController::Initialize();
    EXPECT_TRUE(InternetConnectionController::HasConnection()) << "a second call reads nothing";
}

TEST_F(InternetConnectionControllerTest, ReachabilityChangesSeenByThePoll) {
    // Steps of one run, each from the level the step before left.
    struct Step {
        ReachabilityLevel to;
        // Without a value the callback must not be called. Otherwise it is the argument, which
        // tells whether there was a connection before the change.
        std::optional<bool> sourceArgument;
        std::vector<bool> statuses;
    };
    // From the local network to carrier data only the source changes, so no status is raised.
    // Losing the connection raises false and regaining it true. Staying on the same level raises
    // nothing.
    const std::vector<Step> steps{
        {ReachabilityLevel::ViaCarrierData, true, {}},
        {ReachabilityLevel::NotReachable, true, {false}},
        {ReachabilityLevel::ViaCarrierData, false, {true}},
        {ReachabilityLevel::ViaCarrierData, std::nullopt, {}},
    };
    Initialize(ReachabilityLevel::ViaLocalAreaNetwork);
    std::optional<bool> sourceArgument;
    // Set after Initialize, so the first reading is not recorded as a change.
    InternetConnectionController::ConnectionSourceChanged = [&](bool before) { sourceArgument = before; };
    for (const Step& step : steps) {
        sourceArgument.reset();
        statuses.clear();
        Poll(step.to);
        EXPECT_EQ(sourceArgument, step.sourceArgument) << "to " << static_cast<int>(step.to);
        EXPECT_EQ(statuses, step.statuses) << "to " << static_cast<int>(step.to);
        EXPECT_EQ(InternetConnectionController::InternetReachability(), step.to);
    }
}

TEST_F(InternetConnectionControllerTest, ActionsWaitingForTheConnectionRunOnceEachWhenItComes) {
    Initialize(ReachabilityLevel::NotReachable);
    std::vector<std::string> ran;
    InternetConnectionController::DoAfterConnectionAvailable([&] { ran.push_back("first"); });
    InternetConnectionController::DoAfterConnectionAvailable([&] { ran.push_back("second"); });
    // The poll runs but finds no connection, so the actions must go on waiting.
    Poll(ReachabilityLevel::NotReachable);
    EXPECT_TRUE(ran.empty());

    // Waiting actions run in the order in which they were added.
    Poll(ReachabilityLevel::ViaCarrierData);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Poll(ReachabilityLevel::NotReachable);
    // The connection comes back a second time, and the count of 2 shows that the actions were
    // removed after their run.
    Poll(ReachabilityLevel::ViaLocalAreaNetwork);
    EXPECT_EQ(ran.size(), 2u);

    // With a connection present the action runs inside the call, before any further frame.
    InternetConnectionController::DoAfterConnectionAvailable([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");
}

TEST_F(InternetConnectionControllerTest, PingOutcomes) {
    const Listener answering(true);
    const Listener silent(false);
    struct Case {
        std::string name;
        std::string target;
        bool online;
        std::string warning;
    };
    // A refused connection and a silent one both answer false but end differently: the refused
    // ping reports a time of -1, while the silent one is ended by the skip timer with "Ping
    // failed.".
    const std::vector<Case> cases{
        {"answered", answering.Target(), true, ""},
        {"refused", RefusedTarget(), false, "Rateus Timeout. ping.time:-1"},
        {"no answer", silent.Target(), false, "Ping failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, before the ping that is to use it.
        setenv("RINGBALLS_PING_TARGET", c.target.c_str(), 1);
        log.Clear();
        const std::vector<bool> results = PingAndWait();
        EXPECT_EQ(results, std::vector<bool>{c.online});
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, c.warning));
        }
        // Lets the skip timer of an answered ping run out before the next case.
        app.RunFor(0.5);
    }
}

TEST(InternetConnectionControllerLongFrames, PingAnsweredPastTheLimitFails) {
    OstLog::IsDebugModeOn = true;
    test::LogCapture log;
    // Frames of 0.12 s are the reason this test builds its own app instead of using the fixture.
    engine::HeadlessApp app(0.12);
    const Listener answering(true);
    setenv("RINGBALLS_PING_TARGET", answering.Target().c_str(), 1);
    std::vector<bool> results;
    InternetConnectionController::PingGoogle([&](bool online) { results.push_back(online); });
    EXPECT_TRUE(app.RunUntil([] { return !CoroutineController::IsCoroutineRunning("PingRoutine"); }, 1.0));
    // The listener answers, but the ping notices only a frame later and counts 120 ms, which is
    // over its limit. An answer that comes too late counts as offline.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Rateus Timeout. ping.time:120"));
}

TEST_F(InternetConnectionControllerTest, SecondPingWhileOneRunsIsRefusedAndNeverAnswered) {
    const Listener silent(false);
    setenv("RINGBALLS_PING_TARGET", silent.Target().c_str(), 1);
    int firstAnswers = 0;
    int secondAnswers = 0;
    InternetConnectionController::PingGoogle([&](bool) { ++firstAnswers; });
    // Uses the same coroutine key as the ping above, so it is dropped with a warning. Its callback
    // is never called, not even with false, so a caller must not wait for it.
    InternetConnectionController::PingGoogle([&](bool) { ++secondAnswers; });
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Coroutine ALREADY exists! Key: PingRoutine"));
    app.RunFor(1.0);
    EXPECT_EQ(firstAnswers, 1);
    EXPECT_EQ(secondAnswers, 0);
}

TEST_F(InternetConnectionControllerTest, PingWithoutASkipTimerStillEndsByItsOwnDeadline) {
    const Listener silent(false);
    setenv("RINGBALLS_PING_TARGET", silent.Target().c_str(), 1);
    // The skip timer's key is taken, as it is while an earlier ping's timer runs out.
    CoroutineController::StartCoroutine(HoldForever(), "PingSkipTimer");
    // The silent target usually ends with the skip timer's "Ping failed.". With that timer unable
    // to start, the ping has to stop at its own deadline and reports -1 instead.
    EXPECT_EQ(PingAndWait(), std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Rateus Timeout. ping.time:-1"));
}
