/*
 * Moves the amount by a share of the whole distance from start to target, so the rate stays
 * constant and the roll lasts for the given duration.
 */
#include "navigation/NumberAnimator.h"

#include <algorithm>

void NumberAnimator::InitializeValue(int value) {
    _currentValue = static_cast<float>(value);
    _targetValue = _currentValue;
}

void NumberAnimator::UpdateValue(int value, float duration) {
    _targetValue = static_cast<float>(value);
    _duration = duration;
    // A roll starts from the amount now shown, so an update in the middle of another roll causes
    // no jump.
    _startValue = _currentValue;
}

void NumberAnimator::Step(float deltaTime) {
    if (_duration <= 0) {
        _currentValue = _targetValue;
        return;
    }
    // From 100 to 200 in 0.5 s, a frame of 0.1 s adds 100 * 0.1 / 0.5 = 20. The clamp depends on
    // the direction, as a falling amount must stop at its target from above.
    const float next = _currentValue + (_targetValue - _startValue) * deltaTime / _duration;
    _currentValue = _targetValue >= _startValue ? std::min(next, _targetValue) : std::max(next, _targetValue);
}
