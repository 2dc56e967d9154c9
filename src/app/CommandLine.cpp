#include "app/CommandLine.h"

#include <charconv>

namespace {

bool ParseCount(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" && hasValue) {
            if (!ParseCount(arguments[++i], options.frames)) {
                error = "--frames needs a positive whole number, not \"" + arguments[i] + "\"";
                return std::nullopt;
            }
        } else if (argument == "--prefs" && hasValue) {
            options.preferencesPath = arguments[++i];
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotPath = arguments[++i];
        } else if (argument == "--ui-sample") {
            options.uiSample = true;
        } else {
            error = "unknown or incomplete option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if (options.headless && options.frames == 0) options.frames = 600;
    return options;
}

const char* CommandLine::Usage() {
    return "Usage: ringballs [options]\n"
           "  --headless      run without a window (600 frames unless --frames is given)\n"
           "  --frames N      stop after N frames\n"
           "  --prefs PATH    keep the player's preferences in PATH\n"
           "  --screenshot P  save the last frame as a PNG at P\n"
           "  --ui-sample     show the widget sample screen\n"
           "  --help          show this text\n";
}
