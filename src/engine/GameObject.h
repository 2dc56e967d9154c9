#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a transform in the hierarchy and components.
// Objects are made by a Scene (Scene::CreateObject, Scene::Instantiate) and owned by it.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& GetScene() const { return _scene; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first live component of that type; remembered per type until the object's components change.
    template <typename T>
    T* GetComponent() const {
        const std::type_info& type = typeid(T);
        if (const FoundComponent* found = Remembered(type)) return static_cast<T*>(found->typed);
        T* first = nullptr;
        const Component* owner = nullptr;
        for (const auto& c : _components) {
            if (!c->IsAlive()) continue;
            if ((first = dynamic_cast<T*>(c.get()))) {
                owner = c.get();
                break;
            }
        }
        Remember(type, owner, const_cast<void*>(static_cast<const void*>(first)));
        return first;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (!GetComponent<T>()) return found;
        for (const auto& c : _components)
            if (c->IsAlive())
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }

    // Depth first, this object first, children in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (size_t i = 0; i < _transform.ChildCount(); ++i)
            if (auto* found = _transform.GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &_transform; t; t = t->Parent())
            if (auto* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;

    // What GetComponent found for a type: the component as a Component and as that type, or nulls.
    struct FoundComponent {
        const std::type_info* type;
        const Component* component;
        void* typed;
    };

    void Attach(std::unique_ptr<Component> component);
    // Null when the type is not remembered or its component has died since.
    const FoundComponent* Remembered(const std::type_info& type) const;
    void Remember(const std::type_info& type, const Component* component, void* typed) const;
    // After a component is added or taken away.
    void ForgetFoundComponents() { _found.clear(); }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (size_t i = 0; i < _transform.ChildCount(); ++i)
            _transform.GetChild(i).gameObject().CollectInChildren<T>(found, includeInactive);
    }

    Scene& _scene;
    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<FoundComponent> _found;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _destroying = false;
    int _layer = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
