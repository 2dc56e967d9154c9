#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallSpecialty.h"

namespace engine {
class GameObject;
}
class PlayerInput;
class ThrowingBallBehaviour;

// Turns the player's press, drag and release into a throw: the aim arrow and the preview follow the
// pointer while the press is held, the release throws, and new presses wait until the ring has been
// refilled. A power-up ball chosen meanwhile takes the centre then, never the thrown ball's place.
class ThrowingBallController : public engine::Component {
public:
    ThrowingBallController();
    ~ThrowingBallController() override;

    // The aim arrow, shown while a press is held (level template value).
    void SetArrowContainer(engine::GameObject* arrow);

    void Initialize();
    // Throwing is allowed when state is true.
    static void Toggle(bool state) { _disabled = !state; }
    static bool Disabled() { return _disabled; }

    // The current aim direction in the ring's plane.
    const glm::vec3& Input() const { return _input; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }
    bool IsGameOver() const { return _isGameOver; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IgnoresInput() const;
    void PressPerformed();
    void PressCanceled();
    void OnBallsSorted(bool status);
    void OnPowerUpBallUsed(BallSpecialty type);
    void SwapCentreBall(BallSpecialty type);
    void OnGameOver(bool isSuccess);
    void OnRingFilled();
    void Unsubscriptions();

    static inline bool _disabled = false;

    std::unique_ptr<PlayerInput> _playerInput;
    engine::ObjectRef<ThrowingBallBehaviour> _throwingBallBehaviour;
    engine::ObjectRef<engine::GameObject> _arrowContainer;
    glm::vec3 _input{0.0f};
    bool _isAnimationRunning = false;
    bool _isGameOver = false;
    bool _arrowShown = false;
    // A power-up chosen while a throw resolves; its ball takes the centre once the ring is at rest.
    std::optional<BallSpecialty> _heldPowerUp;
    engine::Subscription _pressPerformed;
    engine::Subscription _pressCanceled;
    engine::Subscription _ballsSorted;
    engine::Subscription _rainbowUsed;
    engine::Subscription _popOneUsed;
    engine::Subscription _gameOver;
    engine::Subscription _ringFilled;
};
