#include <string>

#include <benchmark/benchmark.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/Screenshot.h"
#include "engine/HeadlessApp.h"
#include "engine/QuietLog.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "platform/Preferences.h"

namespace {

// The game scene on the first built-in level, reached from the main menu by tapping Play; the step
// that did not come, or nothing.
std::string StartLevelOne(engine::HeadlessApp& app, int& menuFrames) {
    const engine::QuietLog quiet;
    platform::Preferences::SetString("settings", "{}");
    GameScene::Load(app.GetEngine());
    if (!app.RunUntil([] { return GameController::IsInitialized; }, 5.0)) return "the game did not start";
    GameScenePlayer player(app);
    if (!player.WaitForPanel(ContentTypes::MainMenuPanel, 5.0)) return "the main menu did not open";
    menuFrames = static_cast<int>(app.GetClock().MonotonicSeconds() / app.FrameSeconds() + 0.5);
    app.RunFor(2.0);
    if (!player.TapButton("Play Button") || !player.WaitForPanel(ContentTypes::InGamePanel))
        return "Play did not open the level, the panel is " + GameScenePlayer::ActivePanel();
    app.RunFor(2.0);
    return GameController::CurrentLevel.Get() ? "" : "no level object";
}

// The game's statics outlive an engine, so the scene is started once per process and shared by
// every run of the frame benchmarks.
struct InGameScene {
    engine::HeadlessApp app;
    // Frames from the scene's load to the main menu's panel.
    int menuFrames = 0;
    std::string fault = StartLevelOne(app, menuFrames);
};

InGameScene& Scene() {
    static InGameScene scene;
    return scene;
}

// One frame of the level in play: logic, tweens and UI layout, nothing drawn.
void HeadlessInGameFrame(benchmark::State& state) {
    InGameScene& scene = Scene();
    if (!scene.fault.empty()) {
        state.SkipWithError(scene.fault.c_str());
        return;
    }
    for (auto _ : state) scene.app.Step();
    state.counters["frames_to_main_menu"] = scene.menuFrames;
}
BENCHMARK(HeadlessInGameFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn into an offscreen image of the phone's size.
void RenderedInGameFrame(benchmark::State& state) {
    InGameScene& scene = Scene();
    if (!scene.fault.empty()) {
        state.SkipWithError(scene.fault.c_str());
        return;
    }
    engine::OffscreenRenderer offscreen(Screenshot::kWidth, Screenshot::kHeight);
    engine::RenderSystem& render = scene.app.GetEngine().Render();
    render.SetRenderer(&offscreen);
    const engine::QuietLog quiet;
    for (auto _ : state) scene.app.Step();
    render.SetRenderer(nullptr);
}
BENCHMARK(RenderedInGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
