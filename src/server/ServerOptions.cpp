/*
 * Turns the command line into ServerOptions in one pass, then fills in the paths that were not
 * given. The first bad argument ends the pass with an error text and no options, so callers never
 * see half-read ones. The two parsing helpers accept a value only when the whole text fits.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cmath>

#include "platform/PreferencePaths.h"
#include "services/GameSetup.h"

namespace server {
namespace {

constexpr const char* kDatabaseName = "server.db";
constexpr const char* kSettingsFile = "config/server.json";

// "HOST:PORT", the host of an IPv6 address in brackets.
bool ParseListen(const std::string& text, std::string& host, int& port) {
    // The last colon is the one before the port, since an IPv6 address has colons of its own:
    // "[::1]:8080" gives the host "::1" and the port 8080. A colon in first place means the host
    // is empty.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.front() == '[') {
        // At least one character is needed between the brackets, so "[]" is refused.
        if (host.size() < 3 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    }
    const char* begin = text.data() + colon + 1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, port);
    // The number must reach the end of the text, which refuses "80x" and an empty port. Port 0
    // passes and asks for a free port. The host may already be set when this fails, but Parse then
    // drops the options.
    return begin != end && error == std::errc{} && stop == end && port >= 0 && port <= 65535;
}

bool ParseMinutes(const std::string& text, double& minutes) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, minutes);
    // The number parser also accepts "inf" and "nan", so a finite value is asked for separately.
    return !text.empty() && error == std::errc{} && stop == end && std::isfinite(minutes) && minutes > 0.0;
}

}  // namespace

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last matches no branch and ends in the final
        // error, which is why that one says "unknown or incomplete".
        const bool hasValue = i + 1 < arguments.size();
        // Help does not end the pass, so a bad argument after it is still an error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--dump") {
            options.dump = true;
        } else if (argument == "--listen" && hasValue) {
            // The increment steps over the value so that the loop does not read it as an option,
            // and the message below then finds it at the same index.
            if (!ParseListen(arguments[++i], options.host, options.port)) {
                error = "--listen needs ADDRESS:PORT such as 127.0.0.1:0, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
        } else if (argument == "--data" && hasValue) {
            // The next argument is taken whatever it looks like, so "--data --dump" names a file
            // "--dump". When an option is repeated, the last value wins.
            options.dataPath = arguments[++i];
        } else if (argument == "--settings" && hasValue) {
            options.settingsPath = arguments[++i];
        } else if (argument == "--league-minutes" && hasValue) {
            if (!ParseMinutes(arguments[++i], options.leagueMinutes)) {
                error = "--league-minutes needs a number of minutes above 0, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown or incomplete option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    // Defaults are worked out after the pass, so an empty value counts as not given. The database
    // goes into the folder of the default preferences file, whose name is replaced.
    if (options.dataPath.empty())
        options.dataPath = platform::PreferencePaths::DefaultPath().replace_filename(kDatabaseName);
    if (options.settingsPath.empty()) options.settingsPath = GameSetup::AssetsFolder() / kSettingsFile;
    return options;
}

// The defaults are spelled out here as plain text and do not follow the values in ServerOptions,
// so both must be changed together.
const char* ServerOptions::Usage() {
    return "Usage: ringballs-server [options]\n"
           "  --listen ADDRESS:PORT  where to serve (127.0.0.1:0 unless given: loopback, a free port)\n"
           "  --data PATH            the SQLite database, created when missing\n"
           "                         (server.db in the game's data folder unless given)\n"
           "  --settings FILE        the server's settings (the game's config/server.json unless given)\n"
           "  --league-minutes N     how long a season of the leaderboards lasts (60 unless given)\n"
           "  --dump                 print what the database holds and quit\n"
           "  --help                 show this text\n"
           "The game's id and secret key come from the settings file or from RINGBALLS_GM_GAME_ID and\n"
           "RINGBALLS_GM_SECRET_KEY. Once listening it prints the game-manager address on one line.\n";
}

}  // namespace server
