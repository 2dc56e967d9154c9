#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace ui {
class EventSystem;
}

// Owns the scene, its time and every system of one engine, and runs one frame at a time, in this
// order:
//   1. BeforeFrame (platform events and input)
//   2. pending Starts, then each due fixed step: FixedUpdate, FixedStepped, fixed-step routines
//   3. pending Starts, Update, Updated (tweens), frame routines (time, condition and next-frame waits)
//   4. LateUpdate, Rendering
//   5. end-of-frame routines, then the destroy queue is freed
// Its systems are reached through it: the engine in hand, or the running one (Current).
class Engine {
public:
    explicit Engine(const Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine: the latest made, until it goes; null when none runs.
    static Engine* Current();

    Scene& GetScene() { return _scene; }
    TimeState& GetTime() { return _time; }
    TweenManager& Tweens() { return _tweens; }
    RenderSystem& Render() { return _render; }
    InputState& GetInput() { return _input; }
    // The interface event systems in the order they were enabled; the last one works.
    std::vector<ui::EventSystem*>& EventSystems() { return _eventSystems; }
    // A system of a higher layer (such as the HTTP client), made from this engine on first use and
    // destroyed with it, after the scene.
    template <typename T>
    T& System();

    // Builds the game scene: load hooks before it (first time only), the builder's objects,
    // load hooks after it.
    void LoadScene(const std::function<void(Scene&)>& builder);
    void Frame();

    void SendApplicationPause(bool paused) { _scene.SendApplicationPause(paused); }
    void SendApplicationFocus(bool focused) { _scene.SendApplicationFocus(focused); }
    // OnApplicationQuit to every component, then the whole scene is destroyed.
    void Shutdown();

    Event<> BeforeFrame;
    Event<> FixedStepped;
    Event<> Updated;
    Event<> Rendering;

private:
    TimeState _time;
    // The systems subscribe to the frame's events above; the scene goes before them.
    InputState _input;
    TweenManager _tweens;
    RenderSystem _render;
    std::vector<ui::EventSystem*> _eventSystems;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _systems;
    Scene _scene;
    bool _shutDown = false;
};

template <typename T>
T& Engine::System() {
    for (const auto& [type, system] : _systems)
        if (type == std::type_index(typeid(T))) return *static_cast<T*>(system.get());
    auto made = std::make_shared<T>(*this);
    T& system = *made;
    _systems.emplace_back(typeid(T), std::move(made));
    return system;
}

// A shorthand: the first component of type T in the running engine's scene; null when there is none.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* engine = Engine::Current();
    return engine ? engine->GetScene().FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace engine
