/*
 * Gives callers static entry points for spawning, recycling, counting, listing and destroying
 * pooled objects, so they need not fetch or test the manager themselves. The templates add a typed
 * layer: they call the game object versions and then ask each object for its T through
 * GetComponent. Both component listings, idle and spawned, pass through CollectComponents, which
 * applies appendList and skips objects without a T. Overloads returning a vector build a fresh
 * one, while those taking a list fill the caller's and return a reference to it.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "core/KorObjectPoolManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

// The pool's operations on a template or an instance, through KorObjectPoolManager::Instance().
class ObjectPoolExtensions {
public:
    static void CreatePool(const engine::ObjectTemplate* objectTemplate, int initialPoolSize = 0);

    // glm::quat takes w first, so the default rotation is the identity. A call with the template
    // alone lands here, because the other overload requires a position.
    static engine::GameObject* Spawn(const engine::ObjectTemplate* objectTemplate,
                                     engine::Transform* parent = nullptr,
                                     const glm::vec3& position = glm::vec3(0.0f),
                                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    static engine::GameObject* Spawn(const engine::ObjectTemplate* objectTemplate, const glm::vec3& position,
                                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // The T of the spawned object; null when it has none (the object stays spawned).
    template <typename T>
    static T* SpawnComponent(const engine::ObjectTemplate* objectTemplate,
                             engine::Transform* parent = nullptr, const glm::vec3& position = glm::vec3(0.0f),
                             const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        engine::GameObject* spawned = Spawn(objectTemplate, parent, position, rotation);
        // The test guards GetComponent, so a null result can mean either that nothing was spawned
        // or that the object lacks a T.
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* SpawnComponent(const engine::ObjectTemplate* objectTemplate, const glm::vec3& position,
                             const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        // The null parent selects the overload above; T is named because no argument reveals it.
        return SpawnComponent<T>(objectTemplate, nullptr, position, rotation);
    }

    static void Recycle(engine::GameObject* instance);
    static void Recycle(engine::Component* component);
    static void RecycleAll(const engine::ObjectTemplate* objectTemplate);

    static bool IsSpawned(const engine::GameObject* instance);
    static bool IsSpawned(const engine::Component* component);
    static int CountPooled(const engine::ObjectTemplate* objectTemplate);
    static int CountSpawned(const engine::ObjectTemplate* objectTemplate);

    static std::vector<engine::GameObject*> GetPooled(const engine::ObjectTemplate* objectTemplate);
    static std::vector<engine::GameObject*>& GetPooled(const engine::ObjectTemplate* objectTemplate,
                                                       std::vector<engine::GameObject*>& list,
                                                       bool appendList = false);
    static std::vector<engine::GameObject*> GetSpawned(const engine::ObjectTemplate* objectTemplate);
    static std::vector<engine::GameObject*>& GetSpawned(const engine::ObjectTemplate* objectTemplate,
                                                        std::vector<engine::GameObject*>& list,
                                                        bool appendList = false);

    // The T of each idle or spawned instance that has one.
    template <typename T>
    static std::vector<T*>& GetPooledComponents(const engine::ObjectTemplate* objectTemplate,
                                                std::vector<T*>& list, bool appendList = false) {
        // The temporary vector from GetPooled lives until this statement ends, and the returned
        // reference is to the caller's list, so it stays valid afterwards.
        return CollectComponents(GetPooled(objectTemplate), list, appendList);
    }
    template <typename T>
    static std::vector<T*> GetPooledComponents(const engine::ObjectTemplate* objectTemplate) {
        std::vector<T*> list;
        GetPooledComponents(objectTemplate, list);
        return list;
    }
    template <typename T>
    static std::vector<T*>& GetSpawnedComponents(const engine::ObjectTemplate* objectTemplate,
                                                 std::vector<T*>& list, bool appendList = false) {
        return CollectComponents(GetSpawned(objectTemplate), list, appendList);
    }
    template <typename T>
    static std::vector<T*> GetSpawnedComponents(const engine::ObjectTemplate* objectTemplate) {
        std::vector<T*> list;
        GetSpawnedComponents(objectTemplate, list);
        return list;
    }

    static void DestroyPooled(const engine::ObjectTemplate* objectTemplate);
    static void DestroyAll(const engine::ObjectTemplate* objectTemplate);

private:
    // Adds at most one entry per object, in the order of objects, whose pointers must not be null.
    // Positions in the two lists need not match: five objects of which three have a T add three
    // entries, giving five in a list that held two and was appended to.
    template <typename T>
    static std::vector<T*>& CollectComponents(const std::vector<engine::GameObject*>& objects,
                                              std::vector<T*>& list, bool appendList) {
        if (!appendList) list.clear();
        for (engine::GameObject* object : objects)
            if (T* component = object->GetComponent<T>()) list.push_back(component);
        return list;
    }
};
