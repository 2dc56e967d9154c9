#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject (include engine/GameObject.h to use one). The scene calls the hooks in
// this order:
//   Awake (once, when the object is first active; for objects built in one batch, after the whole
//   batch exists), OnEnable, Start (once, before the first Update), then each frame FixedUpdate
//   (per fixed step), Update and LateUpdate; OnDisable and OnDestroy at the end.
// A tick hook a component does not override is never called again after its first call.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs the routine's first step now; it ends with this component or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _ticks &= ~kUpdateTick; }
    virtual void FixedUpdate() { _ticks &= ~kFixedUpdateTick; }
    virtual void LateUpdate() { _ticks &= ~kLateUpdateTick; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class GameObject;

    static constexpr std::uint8_t kUpdateTick = 1, kFixedUpdateTick = 2, kLateUpdateTick = 4;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _started = false;
    // Whether OnEnable ran without a matching OnDisable.
    bool _enabledNotified = false;
    std::uint8_t _ticks = kUpdateTick | kFixedUpdateTick | kLateUpdateTick;
};

}  // namespace engine
