#pragma once

#include <functional>
#include <string>

#include "engine/HeadlessApp.h"

class Leaderboard;
class LeaderboardControllerOmbra;

namespace test {

// The game's own game-manager and leaderboard classes in a headless scene, as the game builds them,
// pointed at a server. Waits are bounded by wall time, since the server answers in real time.
class GameClient {
public:
    explicit GameClient(const std::string& trackerUrl);

    // Logs in with the server's test game id and key; false when no login was accepted.
    bool LogIn();
    // Steps frames until done holds; false when the wall-time limit passed first.
    bool Until(const std::function<bool()>& done, double seconds = 20.0);

    static LeaderboardControllerOmbra& Leaderboards();
    // The held league leaderboard, or none.
    static Leaderboard* League();
    // The league's ranking arrived from the server and no request for it is under way.
    static bool LeagueRanked();

    engine::HeadlessApp app;
};

}  // namespace test
