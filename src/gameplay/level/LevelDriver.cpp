/*
 * Plays a level from code by injecting pointer input into a headless app and stepping its frames.
 * The constructor sets up the catalogue and the state controller; StartLevel then raises the play
 * event and finds the new level through GameController::CurrentLevel. A throw is a press and a
 * move with a frame after each, then a release whose frame shows whether a ball left. The game
 * over event fills _outcome, which also ends the wait in WaitUntilReady.
 */
#include "gameplay/level/LevelDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Screen.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/GameplayMediator.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/level/LevelContent.h"
#include "gameplay/throwing/ThrowingBallController.h"

namespace {

// How far from the screen centre the pointer aims, as a share of the shorter screen side: inside the ring
// at any window shape, clear of the power-up buttons below it.
constexpr float kAimReach = 0.25f;

}  // namespace

LevelDriver::LevelDriver(engine::HeadlessApp& app) : _app(app) {
    // Comes first, because FillCatalogue and the level's builders find their templates by path.
    LevelContent::Register();
    engine::GameObject& gameplay = app.GetScene().CreateObject("Gameplay");
    DatabaseController& database = gameplay.AddComponent<DatabaseController>();
    LevelContent::FillCatalogue(database);
    // The default ball object factory builds this set.
    database.LoadSetSprites(BallSetID::Colored);
    _state = &gameplay.AddComponent<GameStateController>();
    GameplayMediator::Initialize();
    _gameOver = engine::Subscription(LevelBehaviour::GameOver, [this](bool success) { _outcome = success; });
}

LevelDriver::~LevelDriver() = default;

LevelBehaviour& LevelDriver::StartLevel(GameInfo level) {
    EndLevel();
    // Cleared before the play event, so the last level's result does not make the new one count as
    // over.
    _outcome.reset();
    GameController::PlayLevel.Raise(std::move(level));
    // The event's listeners must have set the current level by the time Raise returns; otherwise
    // this is null and the call throws.
    LevelBehaviour* behaviour = Level();
    if (!behaviour) throw std::logic_error("The level object was not built");
    return *behaviour;
}

void LevelDriver::EndLevel() {
    if (LevelBehaviour* level = Level()) _app.GetScene().Destroy(level->gameObject());
    // Makes Level return null from here on, whenever the scene carries out the destruction.
    GameController::CurrentLevel.Reset();
}

void LevelDriver::Step(int frames) {
    _app.Step(frames);
}

glm::vec2 LevelDriver::AimPoint(float angle) {
    const glm::vec2 size(static_cast<float>(engine::Screen::Width()),
                         static_cast<float>(engine::Screen::Height()));
    const float radians = angle * glm::pi<float>() / 180.0f;
    // On an 800 by 600 screen the reach is 0.25 * 600 = 150, so angle 0 gives (400, 450) and angle
    // 90 gives (550, 300).
    return size * 0.5f +
           glm::vec2(std::sin(radians), std::cos(radians)) * (kAimReach * std::min(size.x, size.y));
}

bool LevelDriver::Throw(float angle) {
    return ThrowIn(_app, angle);
}

bool LevelDriver::ThrowIn(engine::HeadlessApp& app, float angle) {
    AimIn(app, angle);
    return ReleaseIn(app, angle);
}

void LevelDriver::AimIn(engine::HeadlessApp& app, float angle) {
    const glm::vec2 point = AimPoint(angle);
    engine::Input::InjectPointerDown(point);
    // Press and move get a frame each, so the game sees them as two events in order.
    app.Step();
    engine::Input::InjectPointerMove(point);
    app.Step();
}

bool LevelDriver::ReleaseIn(engine::HeadlessApp& app, float angle) {
    int thrown = 0;
    // Listens for the single frame of the release, so an acceptance that came in a later frame
    // would not count.
    engine::Subscription counting(ThrowingBallBehaviour::BallThrown, [&thrown] { ++thrown; });
    engine::Input::InjectPointerUp(AimPoint(angle));
    app.Step();
    return thrown > 0;
}

bool LevelDriver::WaitUntilReady(double limitSeconds) {
    // Also true when the level has ended, so check Outcome before throwing.
    return _app.RunUntil([this] { return IsReady() || _outcome.has_value(); }, limitSeconds);
}

bool LevelDriver::IsReady() const {
    LevelBehaviour* level = Level();
    return level && !_outcome && IsReadyToThrow(*level);
}

bool LevelDriver::IsReadyToThrow(const LevelBehaviour& level) {
    const ThrowingBallController* controller = level.ThrowingBallController();
    BallBehaviour* centre = CenterBallOf(level);
    // The centre ball can exist while a tween is still moving it; a throw has to wait for that
    // tween as well.
    return controller && !controller->IsAnimationRunning() && !controller->IsGameOver() &&
           !ThrowingBallController::Disabled() && centre && !engine::Tweens::IsTweening(centre->gameObject());
}

LevelBehaviour* LevelDriver::Level() const {
    return GameController::CurrentLevel.Get();
}

std::vector<BallBehaviour*> LevelDriver::Ring() const {
    LevelBehaviour* level = Level();
    // A copy of the list, which does not follow later changes to the ring; without a level it is
    // empty.
    return level ? level->Balls : std::vector<BallBehaviour*>{};
}

BallBehaviour* LevelDriver::CenterBall() const {
    LevelBehaviour* level = Level();
    return level ? CenterBallOf(*level) : nullptr;
}

BallBehaviour* LevelDriver::CenterBallOf(const LevelBehaviour& level) {
    const ThrowingBallBehaviour* throwing = level.GetComponent<ThrowingBallBehaviour>();
    return throwing ? throwing->CurrentBall() : nullptr;
}

GameInfo& LevelDriver::Info() const {
    // Call this only while the state controller holds a level's record.
    return *_state->GameInfo();
}
