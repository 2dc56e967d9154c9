#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

// The program's options.
struct ServerOptions {
    // Loopback only unless told otherwise; port 0 takes a free one.
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path dataPath;
    std::filesystem::path settingsPath;
    double leagueMinutes = 60.0;
    // Prints the database and quits, in place of serving.
    bool dump = false;
    bool help = false;

    // The database in the user's data folder and the settings shipped with the game, unless given.
    // Empty with the reason in error on a bad argument.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};

}  // namespace server
