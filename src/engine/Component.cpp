/*
 * Passes a component's enabled state and routines on to the scene of its object. The scene is
 * reached through _gameObject, which is still null in a component's constructor, so routines
 * cannot be started there.
 */
#include "engine/Component.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && _enabled && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, or while the object is inactive, only the flag changes and no hook is
    // notified.
    if (!_awakened || !IsAlive() || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        _gameObject->GetScene().NotifyEnable(*this);
    else
        _gameObject->GetScene().NotifyDisable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The enabled flag is not tested: a disabled component on an active object can still start
    // routines.
    if (!IsAlive() || !_gameObject->ActiveInHierarchy()) {
        Log::Error(
            fmt::format("A routine could not be started because \"{}\" is inactive", _gameObject->Name()));
        return {};
    }
    return _gameObject->GetScene().Routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle handle) {
    // An empty handle, such as a refused start returns, is ignored.
    if (handle) _gameObject->GetScene().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    _gameObject->GetScene().Routines().StopAllOwnedBy(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return handle && _gameObject->GetScene().Routines().IsRunning(handle);
}

}  // namespace engine
