#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"

enum class StartupPoolModes : std::int32_t { Awake = 0, Start = 1, CallManually = 2 };

struct StartupPool {
    int Size = 0;
    const engine::ObjectTemplate* Template = nullptr;
};

// The template's local transform when its pool was created; every spawn restores it.
struct PooledObjectTransform {
    glm::vec3 DefaultPosition{0.0f};
    glm::vec3 DefaultScale{1.0f};
    glm::quat DefaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Reuses objects made from templates. Idle instances wait, oldest first, under one inactive
// "PooledObjects" object; a template is the pool key. The manager's object survives scene loads,
// the container does not, so idle instances die with a scene change and are skipped afterwards.
class KorObjectPoolManager : public engine::Component {
public:
    // The live manager, else one found in the scene, else a new "KorObjectPoolManager" object;
    // the container is (re)made when missing. Null only without a current scene.
    static KorObjectPoolManager* Instance();
    // Creates the startup pools of the current manager, once per manager.
    static void CreateStartupPools();

    StartupPoolModes StartupPoolMode = StartupPoolModes::Awake;
    std::vector<StartupPool> StartupPools;

    // Nothing when the template is null or already has a pool.
    void CreatePool(const engine::ObjectTemplate* objectTemplate, int initialPoolSize);

    // The position and rotation are not applied: the local transform is reset to the template's.
    // Null with an error line when the template is null.
    engine::GameObject* Spawn(const engine::ObjectTemplate* objectTemplate,
                              engine::Transform* parent = nullptr,
                              const glm::vec3& position = glm::vec3(0.0f),
                              const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::GameObject* Spawn(const engine::ObjectTemplate* objectTemplate, const glm::vec3& position,
                              const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // An object this pool did not spawn is destroyed.
    void Recycle(engine::GameObject* instance);
    void RecycleAll(const engine::ObjectTemplate* objectTemplate);
    void RecycleAll();

    bool IsSpawned(const engine::GameObject* instance);
    // Destroyed instances are never counted or listed.
    int CountPooled(const engine::ObjectTemplate* objectTemplate);
    int CountSpawned(const engine::ObjectTemplate* objectTemplate);
    int CountAllPooled();

    // Fills list (cleared first unless appendList) and returns it.
    std::vector<engine::GameObject*>& GetPooled(const engine::ObjectTemplate* objectTemplate,
                                                std::vector<engine::GameObject*>& list,
                                                bool appendList = false);
    std::vector<engine::GameObject*> GetPooled(const engine::ObjectTemplate* objectTemplate);
    std::vector<engine::GameObject*>& GetSpawned(const engine::ObjectTemplate* objectTemplate,
                                                 std::vector<engine::GameObject*>& list,
                                                 bool appendList = false);
    std::vector<engine::GameObject*> GetSpawned(const engine::ObjectTemplate* objectTemplate);

    void DestroyPooled(const engine::ObjectTemplate* objectTemplate);
    void DestroyAll(const engine::ObjectTemplate* objectTemplate);

    // The container's transform, made now when missing.
    engine::Transform& PooledObjectsContainer();

protected:
    void Awake() override;
    void Start() override;

private:
    struct SpawnedObject {
        engine::ObjectRef<engine::GameObject> instance;
        const engine::ObjectTemplate* objectTemplate = nullptr;
        std::uint64_t order = 0;
    };

    void CreateStartupPoolsOnce();
    // Live spawned instances of the template (all templates for null), in spawn order.
    std::vector<engine::GameObject*> CollectSpawned(const engine::ObjectTemplate* objectTemplate);
    void DropDestroyedPooled(std::deque<engine::ObjectRef<engine::GameObject>>& freeList);

    static inline engine::ObjectRef<KorObjectPoolManager> _instance;

    std::unordered_map<const engine::ObjectTemplate*, std::deque<engine::ObjectRef<engine::GameObject>>>
        _pooledObjects;
    std::unordered_map<const engine::ObjectTemplate*, PooledObjectTransform> _poolTransformDefaults;
    // Keyed by address; an entry whose handle no longer holds that object is stale.
    std::unordered_map<const engine::GameObject*, SpawnedObject> _spawnedObjects;
    std::uint64_t _nextSpawnOrder = 0;
    bool _startupPoolsCreated = false;
    engine::ObjectRef<engine::GameObject> _pooledObjectsContainer;
};
