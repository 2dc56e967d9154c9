// The share of a core the game takes in its window while the player looks and does nothing: on the
// main menu, or in the first level between throws. Run it under a display (xvfb-run); the player's
// progress is the preference file's, so a second run on the same file is a returning player.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/QuietLog.h"
#include "engine/WindowApp.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PanelView.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kStartSeconds = 10.0;
// Opening animations and popups are over by then.
constexpr double kSettleSeconds = 4.0;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Frames in real time, paced as the window paces them, until the condition holds.
bool RunUntil(engine::WindowApp& app, bool (*condition)(), double limitSeconds) {
    const int frames = static_cast<int>(limitSeconds * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        app.Run(1);
        if (condition()) return true;
    }
    return false;
}

void Run(engine::WindowApp& app, double seconds) {
    app.Run(static_cast<int>(seconds * kFramesPerSecond));
}

bool OnMainMenu() {
    return GameController::IsInitialized && GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
}

// A tap on the button of that name, through the input queue the window's mouse feeds.
bool Click(engine::WindowApp& app, const std::string& name) {
    PanelView* panel = Nav::Panel() ? Nav::Panel()->ActivePanelView() : nullptr;
    if (!panel) return false;
    for (engine::ui::Button* button : panel->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().Name() != name) continue;
        const glm::vec2 at =
            button->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
        engine::Input::InjectPointerDown(at);
        app.Run(1);
        engine::Input::InjectPointerUp(at);
        app.Run(1);
        return true;
    }
    return false;
}

int Usage() {
    std::fputs("usage: ringballs_window_idle menu|level PREFERENCE_FILE [SECONDS]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string_view scenario = argv[1];
    if (scenario != "menu" && scenario != "level") return Usage();
    const double seconds = argc > 3 ? std::atof(argv[3]) : 10.0;
    if (!(seconds > 0)) return Usage();

    const engine::QuietLog quiet;
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
    platform::Preferences::Install(
        std::make_unique<platform::SqlitePreferenceStore>(std::filesystem::path(argv[2])));
    engine::WindowApp app;
    std::string error;
    if (!app.Open(engine::WindowOptions{}, error)) {
        std::fprintf(stderr, "ringballs_window_idle: no window: %s\n", error.c_str());
        return 1;
    }
    const engine::SdlInputBridge input;
    GameScene::Load(app.GetEngine());
    if (!RunUntil(app, &OnMainMenu, kStartSeconds)) {
        std::fputs("ringballs_window_idle: the main menu did not open\n", stderr);
        return 1;
    }
    Run(app, kSettleSeconds);
    if (scenario == "level") {
        if (!Click(app, "Play Button") || !RunUntil(app, &GameScenePlayer::ReadyToThrow, kStartSeconds)) {
            std::fputs("ringballs_window_idle: level 1 did not take a throw\n", stderr);
            return 1;
        }
        Run(app, kSettleSeconds);
    }

    const double cpuStart = CpuSeconds(), wallStart = WallSeconds();
    const std::uint64_t presentedStart = app.PresentedFrames();
    Run(app, seconds);
    const double cpu = CpuSeconds() - cpuStart, wall = WallSeconds() - wallStart;
    const double presented = static_cast<double>(app.PresentedFrames() - presentedStart);
    std::printf("%s: %.1f s, %.3f s of CPU, %.1f%% of a core, %.1f frames shown a second, panel %s\n",
                argv[1], wall, cpu, 100.0 * cpu / wall, presented / wall,
                GameScenePlayer::ActivePanel().c_str());
    return 0;
}
