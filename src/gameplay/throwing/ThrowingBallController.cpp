/*
 * Runs a throw from the press to the refilled ring. A press shows the arrow, LateUpdate turns the
 * pointer position into the aim while it is shown, and the release hands that aim to
 * ThrowingBallBehaviour. An accepted throw sets _isAnimationRunning, which blocks input until
 * RingFilled clears it. Initialize has to be called first, since it makes the subscriptions and
 * enables the input.
 */
#include "gameplay/throwing/ThrowingBallController.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/world/Screen.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/PlayerInput.h"
#include "services/OstGm.h"
#include "services/OstGmLiveTune.h"

ThrowingBallController::ThrowingBallController() : _playerInput(std::make_unique<PlayerInput>()) {}

// Defined here because the unique_ptr needs the complete PlayerInput to delete it, and the header
// only declares that class.
ThrowingBallController::~ThrowingBallController() = default;

void ThrowingBallController::SetArrowContainer(engine::GameObject* arrow) {
    _arrowContainer = arrow;
    // An arrow set while a press is held appears at once.
    if (arrow) arrow->SetActive(_arrowShown);
}

void ThrowingBallController::Awake() {
    _throwingBallBehaviour = GetComponent<ThrowingBallBehaviour>();
}

void ThrowingBallController::Initialize() {
    // A level that ended during its win bonus may have left throwing off.
    Toggle(true);
    _pressPerformed = engine::Subscription(_playerInput->Press.Performed, [this] { PressPerformed(); });
    _pressCanceled = engine::Subscription(_playerInput->Press.Canceled, [this] { PressCanceled(); });
    _playerInput->Enable();
    _rainbowUsed = engine::Subscription(RainbowBallElement::PowerUpBallUsed,
                                        [this](BallSpecialty type) { OnPowerUpBallUsed(type); });
    _popOneUsed = engine::Subscription(PopOneElement::PowerUpBallUsed,
                                       [this](BallSpecialty type) { OnPowerUpBallUsed(type); });
    _gameOver =
        engine::Subscription(LevelBehaviour::GameOver, [this](bool isSuccess) { OnGameOver(isSuccess); });
    _ringFilled = engine::Subscription(BallSpawnController::RingFilled, [this] { OnRingFilled(); });
}

void ThrowingBallController::LateUpdate() {
    if (_isAnimationRunning || !_arrowShown) return;
    const glm::vec2 pointer = engine::Input::PointerPosition();
    const glm::vec2 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                           static_cast<float>(engine::Screen::Height()) * 0.5f);
    const glm::vec2 offset = pointer - centre;
    // Normalizing a zero vector would divide by zero, so a pointer exactly at the centre gives no
    // direction.
    const glm::vec2 d = offset == glm::vec2(0.0f) ? glm::vec2(0.0f) : glm::normalize(offset);
    // On a 1080 by 1920 screen the centre is (540, 960); a pointer at (840, 1360) is off by (300,
    // 400), so the aim is (0.6, 0, 0.8).
    _input = glm::vec3(d.x, 0.0f, d.y);
    if (engine::GameObject* arrow = _arrowContainer.Get(); arrow && _input != glm::vec3(0.0f)) {
        // The look rotation turns local +Z to the given direction, so the arrow's +Z points
        // opposite to the aim.
        arrow->transform().SetRotation(glm::quatLookAtLH(-_input, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    if (ThrowingBallBehaviour* behaviour = _throwingBallBehaviour.Get()) behaviour->PointTarget(_input);
}

void ThrowingBallController::OnDestroy() {
    Unsubscriptions();
}

// The disabled flag is static and shared by all controllers, while the other two belong to this
// one.
bool ThrowingBallController::IgnoresInput() const {
    return _isAnimationRunning || _disabled || _isGameOver;
}

void ThrowingBallController::PressPerformed() {
    if (IgnoresInput()) return;
    _arrowShown = true;
    if (engine::GameObject* arrow = _arrowContainer.Get()) arrow->SetActive(true);
}

void ThrowingBallController::PressCanceled() {
    if (IgnoresInput()) return;
    _arrowShown = false;
    if (engine::GameObject* arrow = _arrowContainer.Get()) arrow->SetActive(false);
    ThrowingBallBehaviour* behaviour = _throwingBallBehaviour.Get();
    // Only an accepted throw locks the input; after a refused one the player can press again at
    // once.
    if (behaviour && behaviour->Throw(_input)) {
        _ballsSorted = engine::Subscription(BallSortingController::BallsSorted,
                                            [this](bool status) { OnBallsSorted(status); });
        _isAnimationRunning = true;
    }
    _input = glm::vec3(0.0f);
}

void ThrowingBallController::OnBallsSorted(bool status) {
    // The subscription serves a single throw; the next accepted one makes its own.
    _ballsSorted.Reset();
    if (status) return;
    if (ThrowingBallBehaviour* behaviour = _throwingBallBehaviour.Get()) behaviour->GetNewBall();
}

void ThrowingBallController::OnPowerUpBallUsed(BallSpecialty type) {
    if (_disabled) return;
    // The thrown ball is still on its way into the ring (or onto a special): it is not the centre
    // ball any more, and the next centre ball is not made yet.
    if (_isAnimationRunning) {
        // A later choice replaces an earlier one, so at most one ball is held.
        _heldPowerUp = type;
        return;
    }
    SwapCentreBall(type);
}

void ThrowingBallController::SwapCentreBall(BallSpecialty type) {
    ThrowingBallBehaviour* behaviour = _throwingBallBehaviour.Get();
    if (!behaviour) return;
    behaviour->DestroyCurrentBall();
    behaviour->GetNewBall(type);
}

void ThrowingBallController::OnGameOver(bool) {
    if (OstGmLiveTune* liveTune = OstGm::LiveTune()) liveTune->ApplyResult();
    // Nothing in this class clears the flag, so input stays ignored from here on.
    _isGameOver = true;
}

void ThrowingBallController::OnRingFilled() {
    _isAnimationRunning = false;
    // The slot is emptied before the checks, so a choice that cannot be used now is dropped and
    // does not turn up at a later fill.
    const std::optional<BallSpecialty> held = std::exchange(_heldPowerUp, std::nullopt);
    if (held && !_disabled && !_isGameOver) SwapCentreBall(*held);
}

void ThrowingBallController::Unsubscriptions() {
    _pressPerformed.Reset();
    _pressCanceled.Reset();
    // Disabled after the press subscriptions are gone, so nothing raised by it can reach the press
    // handlers.
    _playerInput->Disable();
    _ballsSorted.Reset();
    _rainbowUsed.Reset();
    _popOneUsed.Reset();
    _gameOver.Reset();
    _ringFilled.Reset();
}
