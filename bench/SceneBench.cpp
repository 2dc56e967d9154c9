#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <SDL_pixels.h>
#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/Screenshot.h"
#include "engine/HeadlessApp.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "platform/Preferences.h"

namespace {

// What SDL's window surface uses on a 24-bit X display such as Xvfb's.
constexpr std::uint32_t kWindowPixelFormat = SDL_PIXELFORMAT_RGB888;
constexpr double kSettleSeconds = 2.0;
constexpr int kFramesPerLevel = 30;

// The game scene started as a player does, on a fresh player's progress and the built-in settings;
// each level is reached from the main menu by tapping Play with the player's progress at that level.
class LevelInPlay {
public:
    LevelInPlay() {
        platform::Preferences::DeleteAll();
        // The built-in settings, with nothing to wait for, but no interstitial for a day: the first one
        // comes after two minutes of real time, which a slow run of every row passes.
        platform::Preferences::SetString("settings", R"({"postponeInterstitialsOnFirstSession": 86400})");
        GameScene::Load(app.GetEngine());
        if (!app.RunUntil([] { return GameController::IsInitialized; }, 5.0))
            fault = "the game did not start";
        else if (!player.WaitForPanel(ContentTypes::MainMenuPanel, 5.0))
            fault = "the main menu did not open";
        menuFrames = static_cast<int>(app.GetClock().MonotonicSeconds() / app.FrameSeconds() + 0.5);
    }

    // From the main menu (or back to it from a level), Play on that level; false with the fault set
    // when the level did not come.
    bool Play(int levelId) {
        if (!fault.empty()) return false;
        if (GameController::CurrentLevel.Get()) {
            GameController::Instance()->ToMainMenu();
            if (!player.WaitForPanel(ContentTypes::MainMenuPanel))
                return Fail("no way back to the main menu");
        }
        app.RunFor(kSettleSeconds);
        PlayerData::SetPlayerLevel(levelId);
        PlayerData::SetEnergyAmount(std::max(PlayerData::EnergyAmount(), 1));
        if (!player.TapButton("Play Button") || !player.WaitForPanel(ContentTypes::InGamePanel))
            return Fail("Play did not open level " + std::to_string(levelId) + ", the panel is " +
                        GameScenePlayer::ActivePanel());
        if (!player.WaitUntilReady()) return Fail("level " + std::to_string(levelId) + " never took a throw");
        app.RunFor(kSettleSeconds);
        return true;
    }

    engine::HeadlessApp app;
    GameScenePlayer player{app};
    // Frames from the scene's load to the main menu's panel.
    int menuFrames = 0;
    std::string fault;

private:
    bool Fail(std::string why) {
        fault = std::move(why);
        return false;
    }
};

// The game's statics outlive an engine, so the scene is started once per process and shared by
// every run of the frame benchmarks.
LevelInPlay& Scene() {
    static LevelInPlay scene;
    return scene;
}

// One frame of level 1 in play: logic, tweens and UI layout, nothing drawn.
void HeadlessInGameFrame(benchmark::State& state) {
    LevelInPlay& scene = Scene();
    if (!scene.Play(1)) {
        state.SkipWithError(scene.fault.c_str());
        return;
    }
    for (auto _ : state) scene.app.Step();
    state.counters["frames_to_main_menu"] = scene.menuFrames;
}
BENCHMARK(HeadlessInGameFrame)->Unit(benchmark::kMicrosecond);

// Built-in levels sampled over the list, every fourth from 1, and the last one.
std::vector<int> SampledLevels(int first, int last) {
    std::vector<int> levels;
    for (int id = 1; id <= 85; id += 4)
        if (id >= first && id <= last) levels.push_back(id);
    if (last >= 87) levels.push_back(87);
    return levels;
}

// The frame of each sampled level of the range at rest between throws, drawn into an offscreen
// image of the phone's size in the window's pixel format. Time is the mean frame over the levels;
// median_ms the median of the levels' frames, slowest_ms the frame of the slowest one, slowest_level its id.
void RenderedInGameFrame(benchmark::State& state, int first, int last) {
    LevelInPlay& scene = Scene();
    engine::OffscreenRenderer offscreen(Screenshot::kWidth, Screenshot::kHeight, kWindowPixelFormat);
    engine::RenderSystem& render = scene.app.GetEngine().Render();
    double slowest = 0;
    int slowestLevel = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        double total = 0;
        const std::vector<int> levels = SampledLevels(first, last);
        for (int level : levels) {
            if (!scene.Play(level)) {
                state.SkipWithError(scene.fault.c_str());
                return;
            }
            render.SetRenderer(&offscreen);
            const auto start = std::chrono::steady_clock::now();
            scene.app.Step(kFramesPerLevel);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                kFramesPerLevel;
            render.SetRenderer(nullptr);
            total += seconds;
            frames.push_back(seconds);
            if (seconds > slowest) {
                slowest = seconds;
                slowestLevel = level;
            }
        }
        state.SetIterationTime(total / static_cast<double>(levels.size()));
    }
    if (!frames.empty()) {
        const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
        std::nth_element(frames.begin(), middle, frames.end());
        state.counters["median_ms"] = *middle * 1000.0;
    }
    state.counters["slowest_ms"] = slowest * 1000.0;
    state.counters["slowest_level"] = slowestLevel;
}
BENCHMARK_CAPTURE(RenderedInGameFrame, sampled, 1, 87)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderedInGameFrame, early, 1, 29)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderedInGameFrame, middle, 30, 58)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderedInGameFrame, late, 59, 87)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderedInGameFrame, level87, 87, 87)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
