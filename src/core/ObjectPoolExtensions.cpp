/*
 * Forwards pool requests to whatever KorObjectPoolManager::Instance() returns, looked up again for
 * each request, so no pool pointer or other state is held here. When the lookup gives null,
 * commands do nothing and queries answer null, false, zero or a list without new entries.
 * Overloads taking a component turn it into its game object and continue in the game object
 * overload, which does the lookup.
 */
#include "core/ObjectPoolExtensions.h"

void ObjectPoolExtensions::CreatePool(const engine::ObjectTemplate* objectTemplate, int initialPoolSize) {
    if (auto* pool = KorObjectPoolManager::Instance()) pool->CreatePool(objectTemplate, initialPoolSize);
}

engine::GameObject* ObjectPoolExtensions::Spawn(const engine::ObjectTemplate* objectTemplate,
                                                engine::Transform* parent, const glm::vec3& position,
                                                const glm::quat& rotation) {
    auto* pool = KorObjectPoolManager::Instance();
    return pool ? pool->Spawn(objectTemplate, parent, position, rotation) : nullptr;
}

engine::GameObject* ObjectPoolExtensions::Spawn(const engine::ObjectTemplate* objectTemplate,
                                                const glm::vec3& position, const glm::quat& rotation) {
    // Four arguments match only the overload with a parent, so this call does not recurse; the
    // null parent is passed on to the manager.
    return Spawn(objectTemplate, nullptr, position, rotation);
}

void ObjectPoolExtensions::Recycle(engine::GameObject* instance) {
    if (auto* pool = KorObjectPoolManager::Instance()) pool->Recycle(instance);
}

void ObjectPoolExtensions::Recycle(engine::Component* component) {
    // The null test must come first, then IsAlive; gameObject() is reached only when both hold,
    // and a null or dead component is ignored.
    if (component && component->IsAlive()) Recycle(&component->gameObject());
}

void ObjectPoolExtensions::RecycleAll(const engine::ObjectTemplate* objectTemplate) {
    if (auto* pool = KorObjectPoolManager::Instance()) pool->RecycleAll(objectTemplate);
}

bool ObjectPoolExtensions::IsSpawned(const engine::GameObject* instance) {
    auto* pool = KorObjectPoolManager::Instance();
    return pool && pool->IsSpawned(instance);
}

bool ObjectPoolExtensions::IsSpawned(const engine::Component* component) {
    // A null or dead component counts as not spawned, and the manager is not asked about it.
    return component && component->IsAlive() && IsSpawned(&component->gameObject());
}

int ObjectPoolExtensions::CountPooled(const engine::ObjectTemplate* objectTemplate) {
    auto* pool = KorObjectPoolManager::Instance();
    return pool ? pool->CountPooled(objectTemplate) : 0;
}

int ObjectPoolExtensions::CountSpawned(const engine::ObjectTemplate* objectTemplate) {
    auto* pool = KorObjectPoolManager::Instance();
    return pool ? pool->CountSpawned(objectTemplate) : 0;
}

std::vector<engine::GameObject*> ObjectPoolExtensions::GetPooled(
    const engine::ObjectTemplate* objectTemplate) {
    std::vector<engine::GameObject*> list;
    // Passing the list selects the overload that fills it, with appendList at its default of
    // false.
    GetPooled(objectTemplate, list);
    return list;
}

std::vector<engine::GameObject*>& ObjectPoolExtensions::GetPooled(
    const engine::ObjectTemplate* objectTemplate, std::vector<engine::GameObject*>& list, bool appendList) {
    if (auto* pool = KorObjectPoolManager::Instance())
        return pool->GetPooled(objectTemplate, list, appendList);
    // Without a manager the list still follows appendList: three old entries are dropped when it
    // is false and kept when it is true.
    if (!appendList) list.clear();
    return list;
}

std::vector<engine::GameObject*> ObjectPoolExtensions::GetSpawned(
    const engine::ObjectTemplate* objectTemplate) {
    std::vector<engine::GameObject*> list;
    GetSpawned(objectTemplate, list);
    return list;
}

std::vector<engine::GameObject*>& ObjectPoolExtensions::GetSpawned(
    const engine::ObjectTemplate* objectTemplate, std::vector<engine::GameObject*>& list, bool appendList) {
    if (auto* pool = KorObjectPoolManager::Instance())
        return pool->GetSpawned(objectTemplate, list, appendList);
    if (!appendList) list.clear();
    return list;
}

void ObjectPoolExtensions::DestroyPooled(const engine::ObjectTemplate* objectTemplate) {
    if (auto* pool = KorObjectPoolManager::Instance()) pool->DestroyPooled(objectTemplate);
}

void ObjectPoolExtensions::DestroyAll(const engine::ObjectTemplate* objectTemplate) {
    if (auto* pool = KorObjectPoolManager::Instance()) pool->DestroyAll(objectTemplate);
}
