#pragma once

#include <vector>

namespace engine {

// A point of a curve with the slopes on its two sides.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// How the slopes of keys are made from their neighbours: straight segments between keys, or a
// smooth curve through them (flat at both ends).
enum class TangentMode { Linear, Smooth };

// A keyframed curve, cubic between keys, held at the first and last values outside them. As an
// ease it is read over its own time span.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys with their own tangents; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Keys whose tangents are computed in the given mode (the keys' own tangents are ignored).
    AnimationCurve(std::vector<Keyframe> keys, TangentMode mode);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    void ComputeTangents(TangentMode mode);

    std::vector<Keyframe> _keys;
};

}  // namespace engine
