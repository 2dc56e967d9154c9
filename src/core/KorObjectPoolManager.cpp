/*
 * Moves instances between two records: a free list for each template, and a map of spawned objects
 * keyed by address. Spawn takes from the front of the free list or instantiates, resets the local
 * transform and writes a spawned record; Recycle erases that record and appends the instance to
 * the free list. Objects can be destroyed outside the pool at any time, so both records hold
 * handles, and dead entries are dropped when a method meets them. Pools are emptied but not
 * removed, so a template's free list and its transform defaults stay available once CreatePool has
 * made them.
 */
#include "core/KorObjectPoolManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

// The cached handle reads as null once its manager is gone, which starts the search again. The
// container is ensured on every successful call, even when the manager came from the cache,
// because it can die while the manager lives on.
KorObjectPoolManager* KorObjectPoolManager::Instance() {
    KorObjectPoolManager* manager = _instance.Get();
    if (!manager) {
        engine::Engine* running = engine::Engine::Current();
        if (!running) {
            engine::Log::Error("KorObjectPoolManager: there is no scene to hold the pool");
            return nullptr;
        }
        engine::Scene& scene = running->GetScene();
        manager = scene.FindObjectOfType<KorObjectPoolManager>();
        if (!manager)
            manager = &scene.CreateObject("KorObjectPoolManager").AddComponent<KorObjectPoolManager>();
        _instance = manager;
    }
    manager->PooledObjectsContainer();
    return manager;
}

void KorObjectPoolManager::CreateStartupPools() {
    if (KorObjectPoolManager* manager = Instance()) manager->CreateStartupPoolsOnce();
}

// The manager that wakes last becomes the current one, replacing any cached before it.
void KorObjectPoolManager::Awake() {
    gameObject().GetScene().DontDestroyOnLoad(gameObject());
    _instance = this;
    if (StartupPoolMode == StartupPoolModes::Awake) CreateStartupPoolsOnce();
}

void KorObjectPoolManager::Start() {
    if (StartupPoolMode == StartupPoolModes::Start) CreateStartupPoolsOnce();
}

void KorObjectPoolManager::CreateStartupPoolsOnce() {
    if (_startupPoolsCreated) return;
    // Set before the loop, so a call that arrives while the pools are being instantiated returns
    // at once instead of starting over.
    _startupPoolsCreated = true;
    for (const StartupPool& pool : StartupPools) CreatePool(pool.Template, pool.Size);
}

// Inactive from the moment it is made, so whatever is parented under it is inactive in the
// hierarchy without its own active flag being changed.
engine::Transform& KorObjectPoolManager::PooledObjectsContainer() {
    engine::GameObject* container = _pooledObjectsContainer.Get();
    if (!container) {
        container = &gameObject().GetScene().CreateObject("PooledObjects");
        container->SetActive(false);
        _pooledObjectsContainer = container;
    }
    return container->transform();
}

// An existing pool is left at its present size, whatever size is asked for. A size of zero or less
// still registers the template, with an empty free list.
void KorObjectPoolManager::CreatePool(const engine::ObjectTemplate* objectTemplate, int initialPoolSize) {
    if (!objectTemplate || _pooledObjects.contains(objectTemplate)) return;
    // This reference stays valid if the map grows during the loop below, since unordered_map does
    // not move its elements; an iterator would not have that guarantee.
    auto& freeList = _pooledObjects[objectTemplate];
    _poolTransformDefaults[objectTemplate] = {objectTemplate->localPosition, objectTemplate->localScale,
                                              objectTemplate->localRotation};
    engine::Scene& scene = gameObject().GetScene();
    for (int i = 0; i < initialPoolSize; ++i)
        freeList.emplace_back(scene.Instantiate(*objectTemplate, &PooledObjectsContainer()));
}

// Works in three steps: find or create the pool, take a live idle instance or instantiate one,
// then reset the transform and record the spawn.
engine::GameObject* KorObjectPoolManager::Spawn(const engine::ObjectTemplate* objectTemplate,
                                                engine::Transform* parent, const glm::vec3& /*position*/,
                                                const glm::quat& /*rotation*/) {
    if (!objectTemplate) {
        engine::Log::Error("KorObjectPoolManager: Spawn needs an object template");
        return nullptr;
    }
    auto pool = _pooledObjects.find(objectTemplate);
    if (pool == _pooledObjects.end()) {
        // The single instance made here is normally the one taken just below. The lookup is
        // repeated because the earlier iterator is the end iterator and cannot reach the new
        // entry.
        CreatePool(objectTemplate, 1);
        pool = _pooledObjects.find(objectTemplate);
    }

    engine::GameObject* instance = nullptr;
    auto& freeList = pool->second;
    // Dead handles are thrown away on the way to the first live one: from [dead, A, B] this
    // removes two entries, returns A and leaves B waiting.
    while (!instance && !freeList.empty()) {
        instance = freeList.front().Get();
        freeList.pop_front();
    }
    if (instance)
        instance->transform().SetParent(parent, false);
    else
        instance = &gameObject().GetScene().Instantiate(*objectTemplate, parent);

    // The entry exists because CreatePool fills this map together with the free list. The reset is
    // needed for reused instances, which keep whatever transform they had when they were recycled.
    const PooledObjectTransform& defaults = _poolTransformDefaults[objectTemplate];
    engine::Transform& transform = instance->transform();
    transform.SetLocalPosition(defaults.DefaultPosition);
    transform.SetLocalRotation(defaults.DefaultRotation);
    transform.SetLocalScale(defaults.DefaultScale);

    // Assignment replaces a stale record left by an earlier object at the same address. The
    // growing number preserves spawn order, which the unordered map does not.
    _spawnedObjects[instance] = {instance, objectTemplate, _nextSpawnOrder++};
    return instance;
}

engine::GameObject* KorObjectPoolManager::Spawn(const engine::ObjectTemplate* objectTemplate,
                                                const glm::vec3& position, const glm::quat& rotation) {
    return Spawn(objectTemplate, nullptr, position, rotation);
}

// A second Recycle of an idle instance finds no record, because the first one erased it, so the
// instance is destroyed rather than listed twice. Null and dead objects are ignored.
void KorObjectPoolManager::Recycle(engine::GameObject* instance) {
    if (!instance || !instance->IsAlive()) return;
    auto spawned = _spawnedObjects.find(instance);
    // An address can be reused by an unrelated object after a spawned one dies. The handle tells
    // them apart: if it no longer yields this instance, the record belongs to the dead object and
    // must go.
    if (spawned == _spawnedObjects.end() || spawned->second.instance.Get() != instance) {
        if (spawned != _spawnedObjects.end()) _spawnedObjects.erase(spawned);
        instance->GetScene().Destroy(*instance);
        return;
    }
    // Copied out before the erase, which invalidates the iterator.
    const engine::ObjectTemplate* objectTemplate = spawned->second.objectTemplate;
    _spawnedObjects.erase(spawned);
    // The record and the free list are both up to date before the reparenting, so hooks that run
    // during it see the instance as idle. Added at the back, it is reused after those already
    // waiting.
    _pooledObjects[objectTemplate].emplace_back(instance);
    instance->transform().SetParent(&PooledObjectsContainer(), false);
}

std::vector<engine::GameObject*> KorObjectPoolManager::CollectSpawned(
    const engine::ObjectTemplate* objectTemplate) {
    // Pointers into the map stay valid here: erasing from an unordered_map affects only the erased
    // element.
    std::vector<const SpawnedObject*> matching;
    for (auto it = _spawnedObjects.begin(); it != _spawnedObjects.end();) {
        if (!it->second.instance) {
            // The erase returns the next entry, so the loop continues without its own increment.
            it = _spawnedObjects.erase(it);
            continue;
        }
        if (!objectTemplate || it->second.objectTemplate == objectTemplate) matching.push_back(&it->second);
        ++it;
    }
    std::sort(matching.begin(), matching.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<engine::GameObject*> instances;
    instances.reserve(matching.size());
    for (const SpawnedObject* entry : matching) instances.push_back(entry->instance.Get());
    return instances;
}

void KorObjectPoolManager::RecycleAll(const engine::ObjectTemplate* objectTemplate) {
    // CollectSpawned treats null as every template, so without this guard a null argument would
    // recycle everything.
    if (!objectTemplate) return;
    // Collected first: recycling edits the spawned records, and a recycled object's hooks may destroy others.
    std::vector<engine::ObjectRef<engine::GameObject>> recycling;
    for (engine::GameObject* instance : CollectSpawned(objectTemplate)) recycling.emplace_back(instance);
    for (auto& instance : recycling) Recycle(instance.Get());
}

void KorObjectPoolManager::RecycleAll() {
    std::vector<engine::ObjectRef<engine::GameObject>> recycling;
    for (engine::GameObject* instance : CollectSpawned(nullptr)) recycling.emplace_back(instance);
    // A handle whose object died earlier in this loop yields null, which Recycle ignores.
    for (auto& instance : recycling) Recycle(instance.Get());
}

// The pointer is only used as a key and compared, not dereferenced. A record whose handle no
// longer matches is erased, so a later object at that address is not taken for a spawned one.
bool KorObjectPoolManager::IsSpawned(const engine::GameObject* instance) {
    if (!instance) return false;
    auto spawned = _spawnedObjects.find(instance);
    if (spawned == _spawnedObjects.end()) return false;
    if (spawned->second.instance.Get() == instance) return true;
    _spawnedObjects.erase(spawned);
    return false;
}

void KorObjectPoolManager::DropDestroyedPooled(std::deque<engine::ObjectRef<engine::GameObject>>& freeList) {
    std::erase_if(freeList, [](const auto& instance) { return !instance; });
}

// Prunes the free list first, so its size equals the number of live idle instances. An unknown
// template counts as zero and gets no pool.
int KorObjectPoolManager::CountPooled(const engine::ObjectTemplate* objectTemplate) {
    auto pool = _pooledObjects.find(objectTemplate);
    if (pool == _pooledObjects.end()) return 0;
    DropDestroyedPooled(pool->second);
    return static_cast<int>(pool->second.size());
}

int KorObjectPoolManager::CountSpawned(const engine::ObjectTemplate* objectTemplate) {
    if (!objectTemplate) return 0;
    return static_cast<int>(CollectSpawned(objectTemplate).size());
}

int KorObjectPoolManager::CountAllPooled() {
    int count = 0;
    for (auto& [objectTemplate, freeList] : _pooledObjects) {
        DropDestroyedPooled(freeList);
        count += static_cast<int>(freeList.size());
    }
    return count;
}

// The listed instances stay in the pool, in the order Spawn would take them, so a caller that uses
// one directly has not reserved it.
std::vector<engine::GameObject*>& KorObjectPoolManager::GetPooled(
    const engine::ObjectTemplate* objectTemplate, std::vector<engine::GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    auto pool = _pooledObjects.find(objectTemplate);
    if (pool == _pooledObjects.end()) return list;
    DropDestroyedPooled(pool->second);
    for (const auto& instance : pool->second) list.push_back(instance.Get());
    return list;
}

std::vector<engine::GameObject*> KorObjectPoolManager::GetPooled(
    const engine::ObjectTemplate* objectTemplate) {
    std::vector<engine::GameObject*> list;
    GetPooled(objectTemplate, list);
    return list;
}

std::vector<engine::GameObject*>& KorObjectPoolManager::GetSpawned(
    const engine::ObjectTemplate* objectTemplate, std::vector<engine::GameObject*>& list, bool appendList) {
    if (!appendList) list.clear();
    // Null means no template here, while CollectSpawned would return the instances of all of them.
    if (!objectTemplate) return list;
    for (engine::GameObject* instance : CollectSpawned(objectTemplate)) list.push_back(instance);
    return list;
}

std::vector<engine::GameObject*> KorObjectPoolManager::GetSpawned(
    const engine::ObjectTemplate* objectTemplate) {
    std::vector<engine::GameObject*> list;
    GetSpawned(objectTemplate, list);
    return list;
}

void KorObjectPoolManager::DestroyPooled(const engine::ObjectTemplate* objectTemplate) {
    auto pool = _pooledObjects.find(objectTemplate);
    if (pool == _pooledObjects.end()) return;
    // Moved out first: destroy hooks may spawn or recycle into this pool.
    auto freeList = std::move(pool->second);
    // A moved-from deque has no guaranteed content, so it is emptied explicitly. The pool entry
    // itself remains: CreatePool will not refill it, and the next Spawn instantiates when the list
    // is empty.
    pool->second.clear();
    for (auto& instance : freeList) engine::Destroy(instance.Get());
}

// Recycling comes first because it moves the spawned instances into the free list, where
// DestroyPooled then reaches them along with the idle ones.
void KorObjectPoolManager::DestroyAll(const engine::ObjectTemplate* objectTemplate) {
    RecycleAll(objectTemplate);
    DestroyPooled(objectTemplate);
}
