/*
 * Works out an object's effective activity, remembers component lookups per type and hands new
 * components and activation changes to the scene.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _name(std::move(name)), _transform(*this) {}

// Left to member order, the components would go before the children, as _components is declared
// after _transform.
GameObject::~GameObject() {
    // Children first, then components: nothing may outlive the object it hangs on.
    _transform._children.clear();
    _components.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf) return false;
    return IsAlive();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    // Under an inactive parent the effective state is false before and after, so the scene is told
    // nothing.
    if (wasActive != ActiveInHierarchy()) _scene.PropagateActivation(*this, active);
}

const GameObject::FoundComponent* GameObject::Remembered(const std::type_info& type) const {
    // A remembered miss, with a null component, is a valid answer and saves a rescan. A dead
    // component gives null, which makes GetComponent search again.
    for (const FoundComponent& found : _found)
        if (found.type == &type) return !found.component || found.component->IsAlive() ? &found : nullptr;
    return nullptr;
}

void GameObject::Remember(const std::type_info& type, const Component* component, void* typed) const {
    for (FoundComponent& found : _found)
        if (found.type == &type) {
            // Replaces the entry of a dead component, so a type keeps a single entry.
            found = {&type, component, typed};
            return;
        }
    _found.push_back({&type, component, typed});
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Otherwise a remembered miss could hide the new component from GetComponent.
    ForgetFoundComponents();
    component->_gameObject = this;
    // Taken before the move below empties the pointer.
    Component& attached = *component;
    _components.push_back(std::move(component));
    // A component added to a dead object is dead too and is freed with it.
    if (!IsAlive()) {
        attached.MarkDead();
        return;
    }
    _scene.Register(attached);
}

}  // namespace engine
