#pragma once

// A displayed amount that rolls toward a new value at a constant rate instead of jumping.
class NumberAnimator {
public:
    float CurrentValue() const { return _currentValue; }

    void InitializeValue(int value);
    void UpdateValue(int value, float duration);
    // One frame's step toward the target (scaled frame time), never past it. A duration of 0
    // or less jumps to the target.
    void Step(float deltaTime);

private:
    float _currentValue = 0;
    float _targetValue = 0;
    float _startValue = 0;
    float _duration = 1;
};
