#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

// The ringballs-server program run on a free loopback port, with its database and log in a folder
// of the test's. Stopped with SIGTERM when it dies.
class ServerProcess {
public:
    static constexpr int kGameId = 77;
    static constexpr const char* kSecretKey = "test-secret-key";

    // The shipped settings with the test's game id and key.
    static nlohmann::json ShippedSettings();

    ServerProcess(std::filesystem::path folder, nlohmann::json settings = ShippedSettings(),
                  double leagueMinutes = 60.0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts it and waits (bounded) for the address it prints; false with the reason in error.
    bool Start(std::string& error);
    // The game-manager address it printed, ending in "/tracker".
    const std::string& TrackerUrl() const { return _trackerUrl; }
    int Port() const;
    // SIGTERM, then waits; the exit status (-1 when it did not run).
    int Stop();
    // SIGKILL, then waits.
    void Kill();
    // What "ringballs-server --dump" prints for this database.
    std::string Dump() const;
    std::filesystem::path Database() const { return _folder / "server.db"; }
    std::string Log() const;

private:
    std::vector<std::string> Arguments() const;
    int Wait();

    std::filesystem::path _folder;
    double _leagueMinutes;
    pid_t _pid = -1;
    std::string _trackerUrl;
};

}  // namespace test
