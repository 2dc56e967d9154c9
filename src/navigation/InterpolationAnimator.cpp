/*
 * Passes a value and its change since the last one to the look; Initialize jumps straight to 1 or
 * 0 by the active flag.
 */
#include "navigation/InterpolationAnimator.h"

#include <fmt/format.h>

#include "engine/GameObject.h"

void InterpolationAnimator::Animate(float t) {
    const float previous = _t;
    _t = t;
    Log.Debug(fmt::format("gameObject: {0}, t: {1}, d: {2}", gameObject().Name(), t, t - previous));
    if (_animatable) _animatable->Animate(t, t - previous);
}

void InterpolationAnimator::Initialize() {
    RuntimeTest = _t;
    if (_active) {
        Animate(1.0f);
        _t = 1.0f;
    } else {
        // Starting from 1 makes the reported change -1 even when the value was already 0.
        _t = 1.0f;
        Animate(0.0f);
    }
}

void InterpolationAnimator::SetActive(bool state) {
    _active = state;
    Initialize();
}

void InterpolationAnimator::Test() {
    Animate(RuntimeTest);
}
