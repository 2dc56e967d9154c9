#include "engine/GameObject.h"

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(scene), _name(std::move(name)), _transform(*this) {}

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
    if (wasActive != ActiveInHierarchy()) _scene.PropagateActivation(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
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
