#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// The coin reward animation: the coins burst out of the animator's position, then fly one after
// another to the target. Callers move the animator to their coin icon first.
class MovingCrystalAnimator : public SingletonBehaviour<MovingCrystalAnimator> {
public:
    using Action = std::function<void()>;

    // Children of the animator, in order; set with the scene.
    std::vector<engine::ObjectRef<engine::GameObject>> _crystals;
    engine::ObjectRef<engine::GameObject> _targetPosition;
    glm::vec3 _targetPositionOffset{0.0f};
    float duration = 1.0f;

    // Handlers of the running fly; each Move clears them.
    engine::Event<> firstCrystalCollected;
    engine::Event<> lastCrystalCollected;

    // Either action may be empty. A fly still running is finished at once: its coins vanish and its
    // actions not yet run run now, so each call's actions run exactly once.
    void Move(Action onFirstCrystalCollected, Action onLastCrystalCollected);
    void SetTargetPosition(const engine::GameObject& target);
    bool hasTarget() const { return static_cast<bool>(_targetPosition); }
    float GetDuration() const { return duration; }

protected:
    void OnAwake() override {}

private:
    struct Flight {
        Action first;
        Action last;
        bool firstDone = false;
        bool lastDone = false;
    };

    void Fly(int index, const std::shared_ptr<Flight>& flight);
    void Land(int index, const std::shared_ptr<Flight>& flight);
    void RunFirst(Flight& flight, bool raiseEvents);
    void RunLast(Flight& flight, bool raiseEvents);

    std::shared_ptr<Flight> _flight;
};
