/*
 * Sets up a headless scene in which the real leaderboard controller talks to a scripted server on
 * the same machine. SetUp gives the game manager the server's address, forces the network state
 * and then creates the controller; Login scripts the answer and steps the app until the game
 * manager is initialised. Tests wait by stepping the app and count the requests the server
 * received.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

namespace test {

// The game's leaderboard controller in a headless scene, with the game manager about to log in to
// the loopback server.
class LeaderboardServerScene : public ::testing::Test {
protected:
    static constexpr long long PlayerId = 4242;

    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        // gm lives just to the end of SetUp; later calls go through static members of OstGm.
        OstGm gm{OstGmGameSettings("local-store-id", true, false, false)};
        // Keeps the tests independent of the machine's real network.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        controller = &app.GetScene().CreateObject("Leaderboards").AddComponent<LeaderboardControllerOmbra>();
    }

    // A login answer with the remote switch on and these leaderboards.
    static LoginAnswer AnswerWith(const std::vector<LeaderboardInfoAnswer>& infos) {
        LoginAnswer answer;
        answer.settings = {{"leaderboardEnabled", true}};
        answer.leaderboards = LeaderboardInfosText(infos);
        return answer;
    }

    void Login(const LoginAnswer& answer) {
        // The answer has to be ready before Initialize can send its request.
        server.ScriptInitialize(answer);
        OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
        ASSERT_TRUE(WaitFor([] { return OstGm::Status() == OstGm::InitializationStatus::Initialized; }));
    }

    bool WaitFor(const std::function<bool()>& done) { return StepUntil(app, done); }
    std::size_t Sent(LeaderboardEndpoint endpoint) const { return server.Requests(endpoint).size(); }
    // Waits for at least this many, so an exact count still needs a check with Sent.
    bool WaitForRequests(LeaderboardEndpoint endpoint, std::size_t count) {
        return WaitFor([this, endpoint, count] { return Sent(endpoint) >= count; });
    }

    engine::HeadlessApp app;
    GameManagerServer server;
    LogCapture log;
    // Not owned: the component belongs to an object in the app's scene.
    LeaderboardControllerOmbra* controller = nullptr;
};

}  // namespace test
