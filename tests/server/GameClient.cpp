/*
 * Connects the game's server-facing classes to a given tracker address and steps a headless app
 * until a condition holds. The constructor prepares settings, network state and leaderboard
 * objects, so it must finish before LogIn sends anything.
 */
#include "GameClient.h"

#include <memory>

#include "app/LeaderboardObjects.h"
#include "gamedata/GameConfig.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"

namespace test {

GameClient::GameClient(const std::string& trackerUrl) {
    // Static state: a later client changes the address for the whole process.
    OstGm::OstGmTrackerUrl = trackerUrl;
    // The remote variables listen before the login answer brings the settings.
    GameConfig::Instance();
    LeaderboardConfig::Instance();
    OstGm gm{OstGmGameSettings("", false, false, false)};
    // A fixed level keeps the result independent of the machine's real network.
    platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
    InternetConnectionController::Initialize();
    LeaderboardObjects::Build(app.GetScene());
}

bool GameClient::LogIn() {
    OstGm::Initialize(std::make_unique<OstGmConfig>(ServerProcess::kGameId, ServerProcess::kSecretKey));
    // Initialize only starts the login, so frames must run until the status changes or the default
    // limit of 20 seconds passes.
    return Until([] { return OstGm::Status() == OstGm::InitializationStatus::Initialized; });
}

bool GameClient::Until(const std::function<bool()>& done, double seconds) {
    return StepUntil(app, done, seconds);
}

LeaderboardControllerOmbra& GameClient::Leaderboards() {
    return *LeaderboardControllerOmbra::Instance();
}

Leaderboard* GameClient::League() {
    // The raw pointer does not own the board; fetch it anew after stepping frames.
    return Leaderboards().GetLeaderboardByMode(static_cast<int>(LeaderboardMode::League)).get();
}

bool GameClient::LeagueRanked() {
    // With no board yet this is false, so it can be polled right after the login.
    const Leaderboard* league = League();
    return league && league->RankingState == RankingState::Updated && !league->Pending();
}

}  // namespace test
