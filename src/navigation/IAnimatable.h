#pragma once

// A look driven by a value from 0 (passive) to 1 (active) and its last change.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void Animate(float t, float delta) = 0;
};
