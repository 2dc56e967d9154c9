#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value, read through a getter when it starts and written through a setter.
// A relative end is added to the start; a speed-based tween takes its duration as units per second.
template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(ObjectRef<Object> target, Getter getter, Setter setter, T end, float duration)
        : Tween(std::move(target), duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _start(end),
          _end(end) {}

private:
    void Begin() override {
        _start = _getter();
        if (IsRelative()) _end = TweenValue<T>::Add(_start, _end);
        if (IsSpeedBased()) {
            const double speed = Duration();
            SetDuration(speed > 0.0 ? TweenValue<T>::Distance(_start, _end) / speed : 0.0);
        }
    }

    void Apply(int loop, double position, bool /*callbacks*/) override {
        const int lapsDone = Loop() == LoopType::Incremental ? loop : 0;
        _setter(
            TweenValue<T>::Blend(_start, _end, static_cast<float>(lapsDone) + EasedProgress(loop, position)));
    }

    Getter _getter;
    Setter _setter;
    T _start;
    T _end;
};

}  // namespace engine
