#pragma once

#include <filesystem>
#include <iosfwd>

namespace server {

// Prints what a server database holds, for testers: the players, each board with its players'
// scores, the league rewards and every report received. Reads the file while a server may run.
class StoreDump {
public:
    // Throws std::runtime_error when the file cannot be read as a server database.
    static void Print(const std::filesystem::path& file, std::ostream& out);
};

}  // namespace server
