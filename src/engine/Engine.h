#pragma once

#include <functional>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

// Owns the scene and its time and runs one frame at a time, in this order:
//   1. BeforeFrame (platform events and input)
//   2. pending Starts, then each due fixed step: FixedUpdate, FixedStepped, fixed-step routines
//   3. pending Starts, Update, Updated (tweens), frame routines (time, condition and next-frame waits)
//   4. LateUpdate, Rendering
//   5. end-of-frame routines, then the destroy queue is freed
// While it lives it is the engine that Time, Scene::Current and the routines use.
class Engine {
public:
    explicit Engine(const Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& GetScene() { return _scene; }
    TimeState& GetTime() { return _time; }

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
    Scene _scene;
    bool _shutDown = false;
};

}  // namespace engine
