/*
 * Drives a headless game by stepping its frames and polling conditions between them. A throw by
 * rule goes through three stages: WaitUntilReady steps until the level takes a throw, Aim turns
 * the rule's slot into an angle and holds the pointer there, and Release lets go at the same
 * angle. _aimAngle carries that angle from Aim to Release, so Release belongs after an Aim that
 * returned true.
 */
#include "app/GameScenePlayer.h"

#include <chrono>
#include <thread>

#include "app/GameScene.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/ring/RingMath.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"
#include "navigation/PanelView.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"

namespace {

constexpr double kStartUpSeconds = 5.0;
constexpr double kSettleSeconds = 2.0;
// Longest wait for a resolution, a refill or the end of a level.
constexpr double kThrowWaitSeconds = 30.0;
constexpr int kMaxThrows = 200;
// The longest wait, in real time, for a server's answer to the login.
constexpr auto kLoginSeconds = std::chrono::seconds(15);

}  // namespace

bool GameScenePlayer::Start(const std::string& cachedSettings, bool keepEditor) {
    // Stored before the load so that the scene finds these settings when it starts up.
    platform::Preferences::SetString("settings", cachedSettings);
    GameScene::Load(_app.GetEngine(), keepEditor);
    if (!OstGm::OstGmTrackerUrl.empty()) WaitForTheLogin();
    // The result is fixed before the settling time, which runs even when start-up failed.
    const bool started = _app.RunUntil([] { return GameController::IsInitialized; }, kStartUpSeconds);
    _app.RunFor(kSettleSeconds);
    return started;
}

void GameScenePlayer::WaitForTheLogin() {
    // The answer arrives in real time, so the limit is measured on the steady clock and not in
    // game seconds. Running out of time returns just as a failed login does, and start-up goes on.
    const auto limit = std::chrono::steady_clock::now() + kLoginSeconds;
    while (std::chrono::steady_clock::now() < limit) {
        const OstGm::InitializationStatus status = OstGm::Status();
        if (status == OstGm::InitializationStatus::Initialized ||
            status == OstGm::InitializationStatus::Failed)
            return;
        _app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string GameScenePlayer::ActivePanel() {
    PanelManager* panels = Nav::Panel();
    PanelView* view = panels ? panels->ActivePanelView() : nullptr;
    return view ? view->ContentType : std::string();
}

LevelBehaviour* GameScenePlayer::Level() {
    return GameController::CurrentLevel.Get();
}

bool GameScenePlayer::WaitForPanel(const std::string& contentType, double limitSeconds) {
    return _app.RunUntil([&] { return ActivePanel() == contentType; }, limitSeconds);
}

void GameScenePlayer::Tap(glm::vec2 at) {
    engine::Input::InjectPointerDown(at);
    _app.Step();
    engine::Input::InjectPointerUp(at);
    _app.Step();
}

bool GameScenePlayer::TapButton(const std::string& name) {
    PanelView* panel = Nav::Panel() ? Nav::Panel()->ActivePanelView() : nullptr;
    return panel && TapButtonOn(panel->gameObject(), name);
}

bool GameScenePlayer::TapShown(const std::string& name) {
    for (const auto& root : _app.GetScene().Roots())
        if (root->ActiveInHierarchy() && TapButtonOn(*root, name)) return true;
    return false;
}

bool GameScenePlayer::TapButtonOn(engine::GameObject& view, const std::string& name) {
    for (engine::ui::Button* button : view.GetComponentsInChildren<engine::ui::Button>()) {
        if (button->gameObject().Name() != name) continue;
        Tap(button->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
        // A match ends the search at once, because the frames stepped by Tap may change the
        // hierarchy being walked.
        return true;
    }
    return false;
}

bool GameScenePlayer::WaitUntilReady() {
    // An end panel or the time limit also ends this wait, so readiness is asked again for the
    // answer.
    _app.RunUntil([] { return OnAnEndPanel() || ReadyToThrow(); }, kThrowWaitSeconds);
    return ReadyToThrow();
}

bool GameScenePlayer::Throw(const ThrowRule& rule) {
    if (!Aim(rule)) return false;
    Release();
    return true;
}

bool GameScenePlayer::Aim(const ThrowRule& rule) {
    if (!WaitUntilReady()) return false;
    const std::vector<BallBehaviour*>& ring = Level()->Balls;
    const int n = static_cast<int>(ring.size());
    // The rule may answer outside the ring: with 12 balls, slot -1 wraps to 11 and gives 360 * 11
    // / 12 = 330 degrees. Level() can be dereferenced because WaitUntilReady returned true.
    const int slot = RingMath::Wrap(rule(ring, LevelDriver::CenterBallOf(*Level())->State.BallId), n);
    _aimAngle = n > 0 ? 360.0f * static_cast<float>(slot) / static_cast<float>(n) : 0.0f;
    LevelDriver::AimIn(_app, _aimAngle);
    return true;
}

bool GameScenePlayer::Release() {
    return LevelDriver::ReleaseIn(_app, _aimAngle);
}

std::string GameScenePlayer::PlayToTheEnd(const ThrowRule& rule) {
    int throws = 0;
    while (throws < kMaxThrows && Throw(rule)) ++throws;
    // The last throw's resolution may still end the level.
    if (throws == kMaxThrows) WaitUntilReady();
    // Checked before the count, so a level that ends on its 200th throw still reports its panel.
    if (OnAnEndPanel()) return ActivePanel();
    return throws == kMaxThrows ? "too many throws" : "stuck";
}

// Takes the first match and skips empty slots. Without a match the answer is 0 too, so 0 alone
// does not tell that a match was found.
int GameScenePlayer::NextToItsColour(const std::vector<BallBehaviour*>& ring, BallId centre) {
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i] && ring[i]->State.BallId == centre) return static_cast<int>(i);
    return 0;
}

int GameScenePlayer::AwayFromItsColour(const std::vector<BallBehaviour*>& ring, BallId centre) {
    const int n = static_cast<int>(ring.size());
    if (n == 0) return 0;
    const auto differs = [&](int i) {
        BallBehaviour* ball = ring[RingMath::Wrap(i, n)];
        return ball && ball->State.BallId != centre;
    };
    // Looks for three neighbours of other colours and answers the middle one; an empty slot rules
    // a place out. With a red centre and the ring red, blue, blue, blue, slots 0 and 1 fail
    // because of the red ball and slot 2 is returned. Slot 0 is also the fallback.
    for (int i = 0; i < n; ++i)
        if (differs(i - 1) && differs(i) && differs(i + 1)) return i;
    return 0;
}

bool GameScenePlayer::ReadyToThrow() {
    LevelBehaviour* level = Level();
    return level && ActivePanel() == ContentTypes::InGamePanel && LevelDriver::IsReadyToThrow(*level);
}

bool GameScenePlayer::OnAnEndPanel() {
    const std::string panel = ActivePanel();
    return panel == ContentTypes::VictoryPanel || panel == ContentTypes::DefeatPanel;
}

bool GameScenePlayer::ThrowAt(float angle) {
    return LevelDriver::ThrowIn(_app, angle);
}
