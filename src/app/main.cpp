/*
 * Turns the command line into one run of the game: a bot session, a screenshot tour, a run without
 * a window or a run in one. main parses the options, makes the process-wide settings (platform,
 * server address, preference store, clipboard reader) and only then hands over to a runner, so the
 * runner finds them in place. The runner's result becomes the exit code: 0 for success, 1 for a
 * run that failed, 2 when the options, the preference store or the window stop the run from
 * starting.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/PreferenceStoreSetup.h"
#include "app/Screenshot.h"
#include "app/ScreenshotTour.h"
#include "engine/HeadlessApp.h"
#include "engine/WindowApp.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSampleScreen.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/bot/BotSession.h"
#include "gameplay/bot/LevelFile.h"
#include "platform/AppInfo.h"
#include "platform/Clipboard.h"
#include "platform/console/DebugConsoleSettings.h"
#include "platform/console/DebugConsoleWindow.h"
#include "services/GameSetup.h"

namespace {

// Shared by the headless and window runners so both show the same content. The UI sample takes
// precedence, and the editor option has no effect with it.
void LoadContent(engine::Engine& engine, const CommandLine& options) {
    if (options.uiSample)
        engine.LoadScene([](engine::Scene& scene) { engine::ui::UiSampleScreen::Build(scene); });
    else
        GameScene::Load(engine, options.editor);
}

bool SaveScreenshot(engine::Engine& engine, const std::string& path) {
    std::string error;
    if (Screenshot::Save(engine, path, error)) return true;
    std::fprintf(stderr, "ringballs: the screenshot could not be saved: %s\n", error.c_str());
    return false;
}

int RunHeadless(const CommandLine& options) {
    engine::HeadlessApp app;
    LoadContent(app.GetEngine(), options);
    app.Step(options.frames);
    // Taken after the frames have been stepped, so the image shows the state they led to. An empty
    // path skips the save and counts as success.
    if (!options.screenshotPath.empty() && !SaveScreenshot(app.GetEngine(), options.screenshotPath)) return 1;
    return 0;
}

int RunScreenshotTour(const CommandLine& options) {
    engine::HeadlessApp app;
    // The tour works on the app it is given, so the app is declared first and is destroyed last.
    ScreenshotTour tour(app, options.screenshotTourFolder, std::cout, options.editor);
    std::string error;
    if (tour.Run(error)) return 0;
    std::fprintf(stderr, "ringballs: the screenshot tour failed: %s\n", error.c_str());
    return 1;
}

// Requires options.bot to hold a value, which main checks before calling.
int RunBot(const CommandLine& options) {
    BotSession session(*options.bot, options.seed, std::cout);
    try {
        // A level file wins over a level range, and with neither the whole level asset is played
        // in order.
        if (!options.levelFile.empty()) {
            session.Play(LevelFile::Read(options.levelFile));
        } else {
            const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
            if (options.levels)
                session.PlayRange(levels, options.levels->first, options.levels->second);
            else
                for (const GameInfo& level : levels) session.Play(level);
        }
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument becomes a message and exit code 1; other exceptions leave the
        // function. The summary is skipped in both cases.
        std::fprintf(stderr, "ringballs: %s\n", error.what());
        return 1;
    }
    session.PrintSummary();
    return 0;
}

int RunInWindow(const CommandLine& options) {
    engine::WindowApp app;
    std::string error;
    if (!app.Open(engine::WindowOptions{}, error)) {
        std::fprintf(stderr,
                     "ringballs: no window can be opened (%s).\n"
                     "Without a display, run it under a virtual one: xvfb-run scripts/play\n"
                     "or without a window: ringballs --headless [--frames N]\n",
                     error.c_str());
        return 2;
    }
    // Declared after the app, like the console below, so both are destroyed before it. They stay
    // alive while Run is working.
    const engine::SdlInputBridge input;
    std::unique_ptr<platform::DebugConsoleWindow> console;
    if (platform::DebugConsoleSettings::Load(GameSetup::AssetsFolder() /
                                             platform::DebugConsoleSettings::kFileName)
            .IsAllowed())
        console = std::make_unique<platform::DebugConsoleWindow>(app);
    LoadContent(app.GetEngine(), options);
    app.Run(options.frames);
    if (!options.screenshotPath.empty() && !SaveScreenshot(app.GetEngine(), options.screenshotPath)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "ringballs: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    // Answered before any set-up, on standard output with code 0; the usage text after a parse
    // error goes to standard error with code 2.
    if (options->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
    // The game's set-up reads the address where it reads the other overrides.
    if (!options->serverUrl.empty()) setenv(GameSetup::kBaseUrlVariable, options->serverUrl.c_str(), 1);
    if (!PreferenceStoreSetup::Install(*options, error)) {
        std::fprintf(stderr, "ringballs: %s\n", error.c_str());
        return 2;
    }
    // Pasting reads SDL's clipboard in the window and the process's own text without one.
    engine::ui::InputField::SetClipboardReader(&platform::Clipboard::GetText);
    // The order settles combined options: the bot comes before the tour, and the tour before the
    // headless choice.
    if (options->bot) return RunBot(*options);
    if (!options->screenshotTourFolder.empty()) return RunScreenshotTour(*options);
    return options->headless ? RunHeadless(*options) : RunInWindow(*options);
}
