#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's options.
struct CommandLine {
    bool headless = false;
    bool help = false;
    // Frames to run before quitting; 0 runs until quit (a headless run needs a count).
    int frames = 0;
    std::string preferencesPath;
    // Saves the last frame as a PNG there.
    std::string screenshotPath;
    // Shows the widget sample screen in place of the game.
    bool uiSample = false;

    // Empty with the reason in error on a bad argument.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
