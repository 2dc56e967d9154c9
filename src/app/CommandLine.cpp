/*
 * Turns the argument list into a CommandLine in two passes. The loop in Parse reads one option at
 * a time and stops at the first bad one; the checks after it reject combinations that do not go
 * together, so the order of options on the command line does not matter. Defaults that depend on
 * other options are filled in last. The helpers report failure by returning false, and Parse words
 * the message.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty text, " 5" and "+5". Zero, negative and overflowing numbers fail too. After a failure
// value may already be overwritten, as with "0", so callers must not use it.
bool ParseCount(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

// "A-B" or "A", first not above last.
bool ParseRange(const std::string& text, std::pair<int, int>& range) {
    // Splits at the first dash: "1-87" gives 1 and 87, and "3" gives 3 and 3. "-5" fails on its
    // empty first half, "1-2-3" on the second half "2-3", and "5-2" on the order.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!ParseCount(text, range.first)) return false;
        range.second = range.first;
        return true;
    }
    return ParseCount(text.substr(0, dash), range.first) && ParseCount(text.substr(dash + 1), range.second) &&
           range.first <= range.second;
}

// Unlike a count, a seed may be 0. A minus sign is refused because the target type is unsigned.
bool ParseSeed(const std::string& text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last matches no branch and falls through to the
        // final else, which is why that message says "incomplete". Otherwise the next argument is
        // taken as the value, even if it starts with dashes.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            // The increment steps over the value, so the loop does not read it as an option, and
            // arguments[i] in the message is then the value rather than the option.
            if (!ParseCount(arguments[++i], options.frames)) {
                error = "--frames needs a positive whole number, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
        } else if (argument == "--prefs" && hasValue) {
            options.preferencesPath = arguments[++i];
        } else if (argument == "--server" && hasValue) {
            options.serverUrl = arguments[++i];
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotPath = arguments[++i];
        } else if (argument == "--screenshot-tour" && hasValue) {
            options.screenshotTourFolder = arguments[++i];
        } else if (argument == "--ui-sample") {
            options.uiSample = true;
        } else if (argument == "--editor") {
            options.editor = true;
        } else if (argument == "--bot" && hasValue) {
            BotSession::Kind kind = BotSession::Kind::Greedy;
            if (!BotSession::ParseKind(arguments[++i], kind)) {
                error = "--bot needs random or greedy, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
            options.bot = kind;
        } else if (argument == "--levels" && hasValue) {
            // Parsed into a local pair first, so options.levels is set only by a valid range.
            std::pair<int, int> range;
            if (!ParseRange(arguments[++i], range)) {
                error = "--levels needs level ids such as 1-87 or 3, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
            options.levels = range;
        } else if (argument == "--seed" && hasValue) {
            if (!ParseSeed(arguments[++i], options.seed)) {
                error = "--seed needs a whole number, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
        } else if (argument == "--level-file" && hasValue) {
            options.levelFile = arguments[++i];
        } else {
            error = "unknown or incomplete option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if ((options.levels || !options.levelFile.empty()) && !options.bot) {
        error = "--levels and --level-file need --bot random or --bot greedy";
        return std::nullopt;
    }
    if (options.levels && !options.levelFile.empty()) {
        error = "give either --levels or --level-file, not both";
        return std::nullopt;
    }
    // A frame count other than 0 means that --frames was given, since ParseCount refuses 0. This
    // holds only while the default count has not been filled in, so the check must stay above that
    // step.
    if (!options.screenshotTourFolder.empty() &&
        (options.bot || options.uiSample || !options.preferencesPath.empty() ||
         !options.screenshotPath.empty() || options.frames != 0)) {
        error =
            "--screenshot-tour runs on its own, without --bot, --ui-sample, --prefs, --screenshot or "
            "--frames";
        return std::nullopt;
    }
    if (options.editor && (options.bot || options.uiSample)) {
        error = "--editor keeps the level editor in the game, not with --bot or --ui-sample";
        return std::nullopt;
    }
    // Headless has to be settled before the frame count: "--bot greedy" alone becomes headless
    // here and then gets 600 frames from the next line. In the other order it would keep 0, which
    // means no limit.
    if (options.bot || !options.screenshotTourFolder.empty()) options.headless = true;
    if (options.headless && options.frames == 0) options.frames = 600;
    return options;
}

// The text repeats the 600 frames set in Parse and the default seed of 1, so a change to either
// must be made here too.
const char* CommandLine::Usage() {
    return "Usage: ringballs [options]\n"
           "  --headless      run without a window (600 frames unless --frames is given)\n"
           "  --frames N      stop after N frames\n"
           "  --prefs PATH    keep the player's preferences in PATH\n"
           "  --server URL    play against the game-manager server at URL (its tracker address)\n"
           "  --screenshot P  save the last frame as a PNG at P\n"
           "  --screenshot-tour DIR\n"
           "                  save a picture of each screen in DIR, headless\n"
           "  --ui-sample     show the widget sample screen\n"
           "  --editor        keep the level editor in the game (its Edit button, or E, opens it)\n"
           "  --bot KIND      let a bot (random or greedy) play levels headless and print how they went\n"
           "  --levels A-B    the level ids the bot plays (every built-in level unless given)\n"
           "  --level-file F  the bot plays the level record in file F\n"
           "  --seed N        the bot's seed (1 unless given)\n"
           "  --help          show this text\n";
}
