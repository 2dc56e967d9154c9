/*
 * Lazily creates the single object that hosts the keyed runner's routines and keeps
 * ActiveCoroutines in step with the controller's events. The constructor subscribes to the started
 * and finished events, so the list follows coroutines that start after the host exists.
 */
#include "core/CoroutineWorker.h"

#include <algorithm>

#include "core/CoroutineController.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

engine::ObjectRef<CoroutineWorker> g_instance;

}  // namespace

CoroutineWorker::CoroutineWorker()
    : _started(CoroutineController::CoroutineStarted,
               [this](OstCoroutine& coroutine) { ActiveCoroutines.push_back(coroutine.Key().value_or("")); }),
      _finished(CoroutineController::CoroutineFinished, [this](OstCoroutine& coroutine, bool) {
          // One entry goes per finish, so a key started twice stays listed until its second
          // finish. Keyless coroutines share the empty string.
          const auto found =
              std::find(ActiveCoroutines.begin(), ActiveCoroutines.end(), coroutine.Key().value_or(""));
          if (found != ActiveCoroutines.end()) ActiveCoroutines.erase(found);
      }) {}

CoroutineWorker* CoroutineWorker::Instance() {
    if (CoroutineWorker* live = g_instance.Get()) return live;
    engine::Engine* running = engine::Engine::Current();
    // Without a current engine there is no scene to hold the host, so callers must handle null.
    if (!running) return nullptr;
    engine::Scene& scene = running->GetScene();
    engine::GameObject& host = scene.CreateObject("_CoroutineWorker");
    scene.DontDestroyOnLoad(host);
    g_instance = &host.AddComponent<CoroutineWorker>();
    return g_instance.Get();
}
