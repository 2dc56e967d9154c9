#include <string>

#include <benchmark/benchmark.h>

#include "app/GameScenePlayer.h"
#include "app/Screenshot.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/QuietLog.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardFeed.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/NewCarouselSlider.h"

namespace {

// The game scene on its main menu, its controller given a league of 10,000 players; the step that
// did not come, or nothing.
std::string StartMainMenu(engine::HeadlessApp& app) {
    const engine::QuietLog quiet;
    GameScenePlayer player(app);
    if (!player.Start()) return "the game did not start";
    if (!player.WaitForPanel(ContentTypes::MainMenuPanel, 5.0)) return "the main menu did not open";
    test::Feed(*LeaderboardControllerOmbra::Instance(),
               {{.id = 1, .mode = 2, .relegationRank = 9990, .rows = 10000, .playerAt = 5000}});
    app.RunFor(2.0);
    const NewCarouselSlider* slider = app.GetScene().FindObjectOfType<NewCarouselSlider>();
    return slider && slider->LeaderboardPage()->gameObject().ActiveInHierarchy() ? "" : "no leaderboard page";
}

// The game's statics outlive an engine, so the scene is started once per process; this program
// holds no other scene.
struct MenuScene {
    engine::HeadlessApp app;
    std::string fault = StartMainMenu(app);
    NewCarouselSlider& Slider() { return *app.GetScene().FindObjectOfType<NewCarouselSlider>(); }
    // Google Benchmark calls each benchmark several times, so the page may already be shown.
    bool Show(CarouselPage* page) {
        if (Slider().IsActivePage(page)) return true;
        Slider().OpenPage(page);
        const bool shown = app.RunUntil([&] { return Slider().IsActivePage(page); }, 5.0);
        app.RunFor(1.0);
        return shown;
    }
};

MenuScene& Scene() {
    static MenuScene scene;
    return scene;
}

// Frames drawn into an offscreen image of the phone's size while the loop runs, when asked for.
class Drawn {
public:
    Drawn(engine::HeadlessApp& app, bool drawn)
        : _render(app.GetEngine().Render()), _offscreen(Screenshot::kWidth, Screenshot::kHeight) {
        if (drawn) _render.SetRenderer(&_offscreen);
    }
    ~Drawn() { _render.SetRenderer(nullptr); }

private:
    engine::RenderSystem& _render;
    engine::OffscreenRenderer _offscreen;
    const engine::QuietLog _quiet;
};

// The leaderboard page's league list, once the page shows; null with the error set.
engine::ui::RecyclingListView* ShownLeaderboardList(benchmark::State& state) {
    MenuScene& scene = Scene();
    CarouselPage* page = scene.fault.empty() ? scene.Slider().LeaderboardPage() : nullptr;
    if (!page || !scene.Show(page)) {
        state.SkipWithError(scene.fault.empty() ? "the leaderboard page did not show" : scene.fault.c_str());
        return nullptr;
    }
    const auto* board = page->gameObject().GetComponent<LeaderboardCarouselElement>();
    return board->Tabs().ActiveElement()->Scroller()->ListView();
}

// One frame of the main menu's game page, at rest; drawn or headless (argument 1 or 0).
void MainMenuFrame(benchmark::State& state) {
    MenuScene& scene = Scene();
    if (!scene.fault.empty() || !scene.Show(scene.Slider().GamePage())) {
        state.SkipWithError(scene.fault.empty() ? "the game page did not show" : scene.fault.c_str());
        return;
    }
    const Drawn drawn(scene.app, state.range(0) != 0);
    for (auto _ : state) scene.app.Step();
}
BENCHMARK(MainMenuFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of the leaderboard page at rest, its league of 10,000 rows shown around the player.
void LeaderboardPageFrame(benchmark::State& state) {
    MenuScene& scene = Scene();
    if (!ShownLeaderboardList(state)) return;
    const Drawn drawn(scene.app, state.range(0) != 0);
    for (auto _ : state) scene.app.Step();
}
BENCHMARK(LeaderboardPageFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of the league's 10,000 rows dragged a row's height up or down: rows leave and enter the
// screen every frame.
void LeaderboardScrollFrame(benchmark::State& state) {
    MenuScene& scene = Scene();
    engine::ui::RecyclingListView* found = ShownLeaderboardList(state);
    if (!found) return;
    engine::ui::RecyclingListView& list = *found;
    const auto objects = [&] {
        return scene.app.GetScene().FindObjectsOfType<engine::ui::RectTransform>(true).size();
    };
    const glm::vec2 start = list.GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
    constexpr float kStep = 120.0f;
    constexpr int kStepsEachWay = 3;
    engine::Input::InjectPointerDown(start);
    scene.app.Step();
    const Drawn drawn(scene.app, state.range(0) != 0);
    const std::size_t before = objects();
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame++ % (2 * kStepsEachWay);
        const float offset = phase < kStepsEachWay ? phase + 1 : 2 * kStepsEachWay - phase - 1;
        engine::Input::InjectPointerMove(start + glm::vec2(0, offset * kStep));
        scene.app.Step();
    }
    engine::Input::InjectPointerUp(start);
    scene.app.Step();
    state.counters["rows"] = list.RowCount();
    state.counters["cells"] = list.CellCount();
    state.counters["objects_added"] = static_cast<double>(objects() - before);
}
BENCHMARK(LeaderboardScrollFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
