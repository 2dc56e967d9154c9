#pragma once

#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

// A component that exists once in the scene. Whoever asks first finds it and runs its set-up hook
// (OnAwake), even before the component's own Awake; later copies destroy their whole object.
template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    // The held instance, or the one found in the scene (set up now); null with a warning when none.
    static T* Instance() {
        if (T* held = _instance.Get()) return held;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::Log::Warning("An instance of " + TypeName<T>() +
                                 " is needed in the scene, but there is none.");
            return nullptr;
        }
        _instance = found;
        static_cast<SingletonBehaviour*>(found)->OnAwake();
        return found;
    }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    virtual void OnAwake() = 0;

    void Awake() final {
        if (Instance() != this) engine::Destroy(&gameObject());
    }

private:
    static inline engine::ObjectRef<T> _instance;
};
