#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "engine/HeadlessApp.h"
#include "engine/WindowApp.h"
#include "platform/PreferencePaths.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

int RunHeadless(const CommandLine& options) {
    engine::HeadlessApp app;
    GameScene::Load(app.GetEngine());
    app.Step(options.frames);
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
    GameScene::Load(app.GetEngine());
    app.Run(options.frames);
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
    if (options->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // A headless run keeps its preferences in memory unless it is given a file.
    if (!options->headless || !options->preferencesPath.empty())
        platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(
            platform::PreferencePaths::Resolve(options->preferencesPath)));
    return options->headless ? RunHeadless(*options) : RunInWindow(*options);
}
