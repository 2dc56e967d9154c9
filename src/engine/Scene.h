#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace engine {

struct ObjectTemplate;

// The loaded world: root objects in order, every live component, the routines, and the destroy
// queue that frees destroyed objects at the end of the frame.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds the template's objects in one batch under parent (its local transform as the template has it).
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    // A template registered with Resources by path; null with an error line when there is none.
    GameObject* Instantiate(std::string_view resourcePath, Transform* parent = nullptr);

    // The object and its children die now (hooks run now); memory is freed at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // The object's root survives Load.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every root that is not kept across loads, then builds the new content in one batch.
    void Load(const std::function<void(Scene&)>& builder);

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : _components)
            if (IsFindable(*c, includeInactive))
                if (auto* found = dynamic_cast<T*>(c)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : _components)
            if (IsFindable(*c, includeInactive))
                if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
        return found;
    }
    // An active object by name, searched depth first from the roots.
    GameObject* Find(std::string_view name) const;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    RoutineScheduler& Routines() { return _routines; }

    // Awake of components added while a scope lives waits until the outermost scope ends,
    // so a component's Awake can find every other component of the batch.
    class BatchScope {
    public:
        explicit BatchScope(Scene& scene) : _scene(scene) { ++_scene._batchDepth; }
        ~BatchScope() { _scene.EndBatch(); }
        BatchScope(const BatchScope&) = delete;
        BatchScope& operator=(const BatchScope&) = delete;

    private:
        Scene& _scene;
    };

    // The frame's phases, called by the Engine.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Destroys everything, kept objects included (engine shutdown).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    static bool IsFindable(const Component& c, bool includeInactive);

    void Register(Component& component);
    void Awaken(Component& component);
    void NotifyEnable(Component& component);
    void NotifyDisable(Component& component);
    void PropagateActivation(GameObject& object, bool active);
    void EndBatch();
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void DestroyHooks(GameObject& object);
    template <typename Hook>
    void ForEachTicking(std::uint8_t tick, Hook hook);
    std::vector<Component*>& Ticking(std::uint8_t tick);
    // Before dead components are freed.
    void ForgetDead();

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _components;
    // For each tick hook, the components that may still take it, in the order they were added: a
    // component drops out once it turns out not to override the hook, or dies.
    std::array<std::vector<Component*>, 3> _ticking;
    std::vector<ObjectRef<Component>> _pendingAwake;
    std::vector<ObjectRef<Component>> _pendingStart;
    std::vector<std::unique_ptr<GameObject>> _destroyedObjects;
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
    RoutineScheduler _routines;
    int _batchDepth = 0;
};

// Shorthands: destroying on the object's own scene, creating in the running engine's.
void Destroy(GameObject* object);
void Destroy(Component* component);
GameObject& CreateObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
