#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/bot/BotSession.h"

// The program's options.
struct CommandLine {
    bool headless = false;
    bool help = false;
    // Frames to run before quitting; 0 runs until quit (a headless run needs a count).
    int frames = 0;
    std::string preferencesPath;
    // The game-manager server's tracker address, in place of the configured one.
    std::string serverUrl;
    // Saves the last frame as a PNG there.
    std::string screenshotPath;
    // Pictures of every screen into this folder in place of the game, always headless.
    std::string screenshotTourFolder;
    // Shows the widget sample screen in place of the game.
    bool uiSample = false;
    // Keeps the level editor in the game scene (a normal start removes it).
    bool editor = false;
    // Bot games in place of the game, always headless.
    std::optional<BotSession::Kind> bot;
    // The level ids the bot plays; every built-in level when not given.
    std::optional<std::pair<int, int>> levels;
    // A level record the bot plays in place of the built-in levels.
    std::string levelFile;
    std::uint64_t seed = 1;

    // Empty with the reason in error on a bad argument.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
