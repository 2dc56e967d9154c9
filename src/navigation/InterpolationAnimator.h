#pragma once

#include <memory>

#include "core/OstLog.h"
#include "engine/Component.h"
#include "navigation/IAnimatable.h"

// Holds a button's value between passive (0) and active (1) and hands it, with its change, to the
// look it drives.
class InterpolationAnimator : public engine::Component {
public:
    void SetAnimatable(std::shared_ptr<IAnimatable> animatable) { _animatable = std::move(animatable); }
    float T() const { return _t; }

    void Animate(float t);
    void Initialize();
    void SetActive(bool state);
    // Plays the value set in RuntimeTest.
    void Test();

    float RuntimeTest = 0.0f;

protected:
    void Awake() override { Initialize(); }

private:
    std::shared_ptr<IAnimatable> _animatable;
    bool _active = false;
    OstLog Log{"InterpolationAnimator", DebugLevels::Info};
    float _t = 0.0f;
};
