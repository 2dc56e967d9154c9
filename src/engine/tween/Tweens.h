#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Makes tweens on the running engine's TweenManager. Value types: float, int, glm::vec2, glm::vec3,
// glm::quat and Color. A shortcut for a property is a call of To with the object that owns the
// property (the tween ends silently once that object is destroyed), a getter and a setter:
//
//   return Tweens::To<float>(
//       image, [&image] { return image.GetColor().a; },
//       [&image](float a) { image.SetAlpha(a); }, alpha, duration);
//
// The start is read when the delay is over. Without a running engine nothing is made (an error is
// logged) and the handle is empty.
class Tweens {
public:
    template <typename T>
    static TweenHandle To(ObjectRef<Object> target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Add(std::make_shared<Tweener<T>>(std::move(target), std::move(getter), std::move(setter), end,
                                                duration));
    }

    // A value tween that belongs to no object.
    template <typename T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return To<T>(ObjectRef<Object>(), std::move(getter), std::move(setter), end, duration);
    }

    static SequenceHandle Sequence(ObjectRef<Object> target = {});

    static void KillTweensOf(const ObjectRef<Object>& target, bool complete = false);
    static bool IsTweening(const ObjectRef<Object>& target);

private:
    static TweenHandle Add(std::shared_ptr<Tween> tween);
};

}  // namespace engine
