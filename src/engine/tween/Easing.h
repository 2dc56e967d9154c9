#pragma once

namespace engine {

// The standard easing set. Every ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    static constexpr float kBackOvershoot = 1.70158f;

    // The eased value of a normalised time; times outside [0, 1] are clamped.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
