/*
 * Drives an engine from scene load to shutdown, each frame moving time first and then the scene,
 * events and routines. The newest engine registers itself as the current one.
 */
#include "engine/Engine.h"

#include "engine/LoadHooks.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(const Clock& clock) : _time(clock), _input(*this), _tweens(*this), _render(*this) {
    g_current = this;
}

Engine::~Engine() {
    Shutdown();
    // Cleared after Shutdown so quit and destroy hooks can still find this engine, and left alone
    // when a newer engine has taken the pointer.
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::LoadScene(const std::function<void(Scene&)>& builder) {
    LoadHooks::Run(LoadPhase::BeforeSceneLoad);
    _scene.Load(builder);
    LoadHooks::Run(LoadPhase::AfterSceneLoad);
}

void Engine::Frame() {
    _time.BeginFrame();
    BeforeFrame.Raise();

    _scene.RunPendingStarts();
    while (_time.NextFixedStepDue()) {
        _time.BeginFixedStep();
        _scene.FixedUpdate();
        FixedStepped.Raise();
        _scene.Routines().ResumeAfterFixedStep();
        _time.EndFixedStep();
    }

    // Repeated because a fixed step may have created components, whose Start must precede their
    // first Update.
    _scene.RunPendingStarts();
    _scene.Update();
    Updated.Raise();
    _scene.Routines().ResumeFrame();

    _scene.LateUpdate();
    Rendering.Raise();

    _scene.Routines().ResumeEndOfFrame();
    _scene.FlushDestroyed();
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set before the hooks run, so a nested call from one of them returns at once.
    _shutDown = true;
    _scene.SendApplicationQuit();
    _scene.DestroyAll();
}

}  // namespace engine
