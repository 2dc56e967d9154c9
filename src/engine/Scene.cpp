/*
 * Owns the object tree, drives the component hooks and frees objects in two stages. A new
 * component goes through Register and Awaken to NotifyEnable, which queues it for
 * RunPendingStarts; the tick passes then call it while it stays enabled. Destroy runs the closing
 * hooks, marks the subtree dead and parks its memory until FlushDestroyed, so hooks still on the
 * call stack keep valid memory. Lists of raw component pointers must drop the dead before that
 * memory goes.
 */
#include "engine/Scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

Scene::~Scene() {
    // Routine frames go first, while the components they may refer to still exist; the raw pointer
    // lists follow before their owners.
    _routines.Clear();
    _pendingAwake.clear();
    _pendingStart.clear();
    _components.clear();
    for (auto& ticking : _ticking) ticking.clear();
    _roots.clear();
    _destroyedObjects.clear();
    _destroyedComponents.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    if (!parent) {
        _roots.push_back(std::move(object));
        return created;
    }
    // The parent's child list owns the object, as _roots does for one without a parent.
    created._transform._parent = parent;
    parent->_children.push_back(std::move(object));
    // Made under a destroyed parent, the object is born dead: it goes with its parent.
    if (!parent->gameObject().IsAlive()) {
        Log::Error(fmt::format("\"{}\" was made under a destroyed object", created.Name()));
        created.MarkDead();
    }
    return created;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    // The batch holds back Awake until the transform is set and build has added its components and
    // children.
    BatchScope batch(*this);
    GameObject& object = CreateObject(objectTemplate.name, parent);
    object.transform().SetLocalPosition(objectTemplate.localPosition);
    object.transform().SetLocalRotation(objectTemplate.localRotation);
    object.transform().SetLocalScale(objectTemplate.localScale);
    if (objectTemplate.build) objectTemplate.build(object);
    return object;
}

GameObject* Scene::Instantiate(std::string_view resourcePath, Transform* parent) {
    const ObjectTemplate* objectTemplate = Resources::FindTemplate(resourcePath);
    if (!objectTemplate) {
        Log::Error(fmt::format("No object template at resource path \"{}\"", resourcePath));
        return nullptr;
    }
    return &Instantiate(*objectTemplate, parent);
}

bool Scene::IsFindable(const Component& c, bool includeInactive) {
    return c.IsAlive() && c._gameObject->IsAlive() && (includeInactive || c._gameObject->ActiveInHierarchy());
}

// Searches depth first in sibling order. Children are pushed in reverse so the first is popped
// first: with roots A (child A1) and B, the order is A, A1, B. An inactive object hides its whole
// subtree.
GameObject* Scene::Find(std::string_view name) const {
    std::vector<GameObject*> pending;
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        if (!object->IsAlive() || !object->ActiveSelf()) continue;
        if (object->Name() == name) return object;
        auto& children = object->_transform._children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(it->get());
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    _components.push_back(&component);
    // The component enters all three tick lists; ForEachTicking later drops it from those whose
    // tick bit it lacks.
    for (auto& ticking : _ticking) ticking.push_back(&component);
    if (_batchDepth > 0)
        _pendingAwake.emplace_back(component);
    else if (component._gameObject->ActiveInHierarchy())
        Awaken(component);
}

void Scene::Awaken(Component& component) {
    // Set before the hook so that activation changes made inside Awake don't awaken it twice.
    component._awakened = true;
    component.Awake();
    // Awake may have destroyed or disabled the component or deactivated its object, so all three
    // are checked afresh.
    if (component.IsAlive() && component._enabled && component._gameObject->ActiveInHierarchy())
        NotifyEnable(component);
}

void Scene::NotifyEnable(Component& component) {
    // The flag pairs the hooks: repeated activation gives one OnEnable, and OnDisable follows only
    // after an OnEnable.
    if (component._enabledNotified) return;
    component._enabledNotified = true;
    // Disabling and enabling again before Start queues the component twice; RunPendingStarts skips
    // the second entry.
    if (!component._started) _pendingStart.emplace_back(component);
    component.OnEnable();
}

void Scene::NotifyDisable(Component& component) {
    if (!component._enabledNotified) return;
    component._enabledNotified = false;
    component.OnDisable();
}

void Scene::EndBatch() {
    // Batches nest, and just the outermost one awakens what was queued.
    if (--_batchDepth > 0) return;
    // Awake runs per component in creation order, each followed by its OnEnable; components on
    // inactive objects wait for their object to become active.
    std::vector<ObjectRef<Component>> pending = std::move(_pendingAwake);
    // The list is emptied before the hooks run, so a batch opened inside an Awake collects its own
    // components.
    _pendingAwake.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        // An earlier Awake may have destroyed, awakened or deactivated this one, hence the weak
        // handle and the checks.
        if (component && !component->_awakened && component->_gameObject->ActiveInHierarchy())
            Awaken(*component);
    }
}

void Scene::PropagateActivation(GameObject& object, bool active) {
    // Components added by a hook during the loop are left out, as Register has already handled
    // them.
    const size_t count = object._components.size();
    for (size_t i = 0; i < count && i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (!component.IsAlive()) continue;
        if (active) {
            if (!component._awakened) {
                if (_batchDepth == 0) Awaken(component);
            } else if (component._enabled) {
                NotifyEnable(component);
            }
        } else {
            NotifyDisable(component);
            // Deactivation ends routines for good; activating the object again doesn't resume
            // them.
            _routines.StopAllOwnedBy(component);
        }
    }
    Transform& transform = object._transform;
    for (size_t i = 0; i < transform._children.size(); ++i) {
        GameObject& child = *transform._children[i];
        // A child switched off by itself is inactive whatever its parent does, so its subtree sees
        // no change.
        if (child.IsAlive() && child._activeSelf) PropagateActivation(child, active);
    }
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject& object) {
    Transform* parent = object._transform._parent;
    return parent ? parent->_children : _roots;
}

// Takes ownership out of the parent's list or the roots; the object must still be in that list.
std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

// Runs parent before children while the whole subtree still counts as alive, so a hook can reach
// the other objects.
void Scene::DestroyHooks(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (!component.IsAlive()) continue;
        NotifyDisable(component);
        // A component whose Awake never ran gets no OnDestroy.
        if (component._awakened) component.OnDestroy();
        _routines.StopAllOwnedBy(component);
    }
    for (size_t i = 0; i < object._transform._children.size(); ++i)
        DestroyHooks(*object._transform._children[i]);
}

void Scene::Destroy(GameObject& object) {
    if (!object.IsAlive() || object._destroying) return;
    // A hook that destroys the same object again returns at the check above.
    object._destroying = true;
    DestroyHooks(object);
    // Gathered after the hooks, so children they added are marked dead as well.
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->_transform._children) subtree.push_back(child.get());
    for (GameObject* dead : subtree) {
        for (auto& component : dead->_components) component->MarkDead();
        dead->MarkDead();
    }
    // Moving the top object is enough, because it owns its descendants through the child lists.
    _destroyedObjects.push_back(Detach(object));
}

void Scene::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    GameObject& object = *component._gameObject;
    NotifyDisable(component);
    if (component._awakened) component.OnDestroy();
    _routines.StopAllOwnedBy(component);
    component.MarkDead();
    auto& components = object._components;
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& c) { return c.get() == &component; });
    if (found == components.end()) return;
    // The memory is kept until FlushDestroyed, since the component may be destroying itself from
    // its own method.
    _destroyedComponents.push_back(std::move(*found));
    components.erase(found);
    // Cached lookups could otherwise still return the removed component.
    object.ForgetFoundComponents();
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because Load checks roots alone; the whole tree is kept.
    object._transform.Root().gameObject()._persistent = true;
}

void Scene::Load(const std::function<void(Scene&)>& builder) {
    // Collected first, as Destroy erases from _roots and would upset a loop over it.
    std::vector<GameObject*> unloaded;
    for (auto& root : _roots)
        if (!root->_persistent) unloaded.push_back(root.get());
    for (GameObject* root : unloaded) Destroy(*root);
    // Opened after the old roots are destroyed; the new components awaken once the builder has
    // made everything.
    BatchScope batch(*this);
    if (builder) builder(*this);
}

void Scene::RunPendingStarts() {
    // A Start may create or enable further components, and those are started in this same call.
    while (!_pendingStart.empty()) {
        std::vector<ObjectRef<Component>> pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : pending) {
            Component* component = ref.Get();
            // A component disabled before its Start is dropped here; NotifyEnable queues it again
            // later.
            if (!component || component->_started || !component->_enabledNotified) continue;
            component->_started = true;
            component->Start();
        }
    }
}

std::vector<Component*>& Scene::Ticking(std::uint8_t tick) {
    return _ticking[tick == Component::kUpdateTick ? 0 : tick == Component::kFixedUpdateTick ? 1 : 2];
}

template <typename Hook>
void Scene::ForEachTicking(std::uint8_t tick, Hook hook) {
    std::vector<Component*>& ticking = Ticking(tick);
    // Components added during the pass tick from the next frame, after their Start.
    const size_t count = ticking.size();
    // Nothing is erased during the loop, which would shift the indexes; the flag saves a second
    // scan when there is nothing to drop.
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        Component& component = *ticking[i];
        if (component.IsAlive() && component._started && component._enabledNotified &&
            (component._ticks & tick))
            hook(component);
        // Read after the hook, so a component that destroyed itself in it is caught.
        dropped = dropped || !component.IsAlive() || !(component._ticks & tick);
    }
    if (dropped)
        std::erase_if(ticking, [tick](const Component* c) { return !c->IsAlive() || !(c->_ticks & tick); });
}

void Scene::FixedUpdate() {
    ForEachTicking(Component::kFixedUpdateTick, [](Component& c) { c.FixedUpdate(); });
}
void Scene::Update() {
    ForEachTicking(Component::kUpdateTick, [](Component& c) { c.Update(); });
}
void Scene::LateUpdate() {
    ForEachTicking(Component::kLateUpdateTick, [](Component& c) { c.LateUpdate(); });
}

void Scene::SendApplicationPause(bool paused) {
    // The count is fixed up front, so components made by a handler don't get this message.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (_components[i]->IsAlive() && _components[i]->_enabledNotified)
            _components[i]->OnApplicationPause(paused);
}

void Scene::SendApplicationFocus(bool focused) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (_components[i]->IsAlive() && _components[i]->_enabledNotified)
            _components[i]->OnApplicationFocus(focused);
}

void Scene::SendApplicationQuit() {
    const size_t count = _components.size();
    // Quit also reaches disabled components, provided they were awakened.
    for (size_t i = 0; i < count; ++i)
        if (_components[i]->IsAlive() && _components[i]->_awakened) _components[i]->OnApplicationQuit();
}

void Scene::ForgetDead() {
    const auto dead = [](const Component* c) { return !c->IsAlive(); };
    std::erase_if(_components, dead);
    for (auto& ticking : _ticking) std::erase_if(ticking, dead);
}

void Scene::FlushDestroyed() {
    if (_destroyedObjects.empty() && _destroyedComponents.empty()) return;
    // Must come before the freeing below, as these lists hold raw pointers and IsAlive reads the
    // component.
    ForgetDead();
    std::erase_if(_pendingAwake, [](const ObjectRef<Component>& c) { return !c; });
    // Freeing may run destructors that destroy more; keep going until nothing is left.
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
        // Moved to locals so that destructors which destroy more add to fresh lists, taken by the
        // next round.
        auto objects = std::move(_destroyedObjects);
        auto components = std::move(_destroyedComponents);
        _destroyedObjects.clear();
        _destroyedComponents.clear();
        components.clear();
        objects.clear();
        // Drops components those destructors killed before the next round frees them.
        ForgetDead();
    }
}

void Scene::DestroyAll() {
    // Destroy takes the front root off the list each time, so the loop ends when none is left,
    // including roots made by hooks.
    for (auto& root : _roots) root->_persistent = false;
    while (!_roots.empty()) Destroy(*_roots.front());
    FlushDestroyed();
    _routines.Clear();
}

void Destroy(GameObject* object) {
    // Null or an already dead object is ignored, but a dead one can be tested only until
    // FlushDestroyed frees it.
    if (object && object->IsAlive()) object->GetScene().Destroy(*object);
}

void Destroy(Component* component) {
    if (component && component->IsAlive()) component->gameObject().GetScene().Destroy(*component);
}

GameObject& CreateObject(std::string name, Transform* parent) {
    // Needs a current engine, as the pointer is used unchecked.
    return Engine::Current()->GetScene().CreateObject(std::move(name), parent);
}

}  // namespace engine
