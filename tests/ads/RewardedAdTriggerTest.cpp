/*
 * Takes a rewarded trigger through its possible endings and checks what its handlers, its actions
 * and the overlays get to see. Each pipe holds a recording handler and then the game's own
 * handler, which opens overlays and switches the blocker. The success and failure actions write
 * into the same `order` list as the recorder, so the turn of handlers and actions can be compared.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "ads/OverlayAdScene.h"
#include "ads/RewardedAdTrigger.h"
#include "core/CoroutineController.h"

namespace {

// Writes each state into the shared order.
class RecordingHandler final : public IRewardedTriggerStateHandler {
public:
    explicit RecordingHandler(std::vector<std::string>& order) : _order(order) {}
    void OnTrigger() override { _order.push_back("OnTrigger"); }
    void OnNoInternet() override { _order.push_back("OnNoInternet"); }
    void OnWaitForAd() override { _order.push_back("OnWaitForAd"); }
    void OnAdReady() override { _order.push_back("OnAdReady"); }
    void OnAdNotReady() override { _order.push_back("OnAdNotReady"); }
    void OnAdFinished(bool watched) override {
        _order.push_back(watched ? "OnAdFinished true" : "OnAdFinished false");
    }

private:
    // Only a reference, so the list has to outlive the handler; the fixture owns it, while
    // triggers are locals of the test bodies.
    std::vector<std::string>& _order;
};

// NoFill and NothingArrives end alike but for different reasons: in the first an answer ends the
// wait early, in the second the wait runs out.
enum class Path { Offline, ReadyWatched, ReadyAborted, NotWatchable, FillLater, NoFill, NothingArrives };

struct PathCase {
    const char* name;
    Path path;
    // Handler states and actions together, in the order they must happen.
    std::vector<std::string> order;
    std::vector<std::string> overlays;
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) {
    return out << c.name;
}

class RewardedAdTriggerTest : public ads::OverlayAdScene {
protected:
    // Makes new handlers on each call, but all of them share the fixture's `order` and `blocker`.
    RewardedTriggerPipe Pipe() {
        RewardedTriggerPipe pipe;
        pipe.Handlers.push_back(std::make_shared<RecordingHandler>(order));
        pipe.Handlers.push_back(std::make_shared<GameRewardedAdTriggerHandler>(&blocker));
        return pipe;
    }

    engine::GameObject& blocker = app.GetScene().CreateObject("Blocker");
    std::vector<std::string> order;
};

class TriggerPaths : public RewardedAdTriggerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TriggerPaths, EndInTheSuccessOrTheFailureActionOnce) {
    const PathCase& c = GetParam();
    switch (c.path) {
        case Path::Offline:
            platform::Reachability::Force(platform::ReachabilityLevel::NotReachable);
            // Gives the forced state time to take effect before the trigger looks at it.
            app.RunFor(1.1);
            break;
        case Path::ReadyWatched:
            network.SetRewardedAvailable(true);
            break;
        case Path::ReadyAborted:
            network.SetRewardedAvailable(true);
            network.RewardTiming = test::FakeAdNetwork::Reward::Never;
            break;
        case Path::NotWatchable:
            ad->RemoveAds(false, false, true);
            break;
        // The other three paths start without a video and get their difference after the trigger
        // has begun to wait.
        default:
            break;
    }
    RewardedAdTrigger trigger("energy", Pipe());
    trigger.OnSuccess([&] { order.push_back("success"); }).OnFail([&] { order.push_back("fail"); });
    trigger.Trigger();
    // Offline and not watchable end inside Trigger() itself, so the blocker is already off again;
    // on the other paths it stays on until the end.
    EXPECT_EQ(blocker.ActiveSelf(), c.path != Path::Offline && c.path != Path::NotWatchable);

    if (c.path == Path::FillLater) {
        app.RunFor(2.0);
        network.FillRewarded();
    } else if (c.path == Path::NoFill) {
        app.RunFor(1.0);
        // Raised straight on the ad object, which ends the wait after 1 s instead of 5.
        ad->AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
    }
    // Outlasts the five-second wait, so NothingArrives also reaches its end.
    app.RunFor(6.0);

    EXPECT_EQ(order, c.order);
    EXPECT_EQ(shown, c.overlays);
    EXPECT_FALSE(blocker.ActiveSelf());
    // Whatever the path, no wait may be left running that could report a second ending later.
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning(trigger.WaitRoutineKey()));
}

// Once a video or a wait is involved, the last handler state comes before the action, the reverse
// of the early endings. LoadingOverlay also closes before AdsNotReadyOverlay opens.
INSTANTIATE_TEST_SUITE_P(
    Values, TriggerPaths,
    ::testing::Values(
        // Ended before any video: the action first, then the handlers.
        PathCase{"offline", Path::Offline, {"OnTrigger", "fail", "OnNoInternet"}, {"open NoInternetOverlay"}},
        PathCase{"ready, watched", Path::ReadyWatched, {"OnTrigger", "OnAdFinished true", "success"}, {}},
        PathCase{"ready, aborted", Path::ReadyAborted, {"OnTrigger", "OnAdFinished false", "fail"}, {}},
        PathCase{"not watchable", Path::NotWatchable, {"OnTrigger", "fail", "OnAdFinished false"}, {}},
        PathCase{"fill after 2 s",
                 Path::FillLater,
                 {"OnTrigger", "OnWaitForAd", "OnAdReady", "OnAdFinished true", "success"},
                 {"open LoadingOverlay", "close LoadingOverlay"}},
        PathCase{"no fill",
                 Path::NoFill,
                 {"OnTrigger", "OnWaitForAd", "OnAdNotReady", "fail"},
                 {"open LoadingOverlay", "close LoadingOverlay", "open AdsNotReadyOverlay"}},
        PathCase{"nothing arrives",
                 Path::NothingArrives,
                 {"OnTrigger", "OnWaitForAd", "OnAdNotReady", "fail"},
                 {"open LoadingOverlay", "close LoadingOverlay", "open AdsNotReadyOverlay"}}));

TEST_F(RewardedAdTriggerTest, TheWaitIsFiveSecondsOfGameTime) {
    RewardedAdTrigger trigger("energy", Pipe());
    trigger.OnFail([&] { order.push_back("fail"); });
    // At half speed 9.5 s of app time are 4.75 s of game time, still inside the wait; 0.6 s more
    // make 5.05 s and end it.
    engine::Time::SetTimeScale(0.5f);
    trigger.Trigger();
    app.RunFor(9.5);
    EXPECT_EQ(order.back(), "OnWaitForAd");
    app.RunFor(0.6);
    EXPECT_EQ(order.back(), "fail");
}

TEST_F(RewardedAdTriggerTest, AScreenWithOnlyASuccessActionIsNotCalledOnFailureAndDisposeDropsTheActions) {
    RewardedAdTrigger trigger("energy", Pipe());
    trigger.OnSuccess([&] { order.push_back("success"); });
    // Makes the trigger fail at once. With no failure action set, only the handlers are told.
    ad->RemoveAds(false, false, true);
    trigger.Trigger();
    EXPECT_EQ(order, (std::vector<std::string>{"OnTrigger", "OnAdFinished false"}));

    network.SetRewardedAvailable(true);
    // Here true switches a format on, the opposite of RemoveAds, so the second request can start a
    // video.
    ad->ToggleAds(true, true, true);
    order.clear();
    trigger.OnSuccess([&] { order.push_back("success"); }).OnFail([&] { order.push_back("fail"); });
    trigger.Trigger();
    // Disposed while the request is still open; the second that follows is long enough for a video
    // to finish and report.
    trigger.Dispose();
    app.RunFor(1.0);
    EXPECT_EQ(order, std::vector<std::string>{"OnTrigger"}) << "a disposed trigger hears nothing more";
}

TEST_F(RewardedAdTriggerTest, TheReasonReachesTheAdController) {
    network.SetRewardedAvailable(true);
    RewardedAdTrigger trigger("energy", Pipe());
    trigger.ChangeReason("hourly");
    EXPECT_EQ(trigger.name(), "hourly");
    // rfind with position 0 tests for a prefix; whatever follows it in the key is left open.
    EXPECT_EQ(trigger.WaitRoutineKey().rfind("WaitForRequestResultRoutine-", 0), 0u);
    trigger.Trigger();
    app.RunFor(0.3);
    EXPECT_EQ(events.back(), "RewardedFinished hourly 0");
}

}  // namespace
