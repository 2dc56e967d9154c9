/*
 * Drives KorObjectPoolManager in a headless app through spawning, recycling, scene loads and
 * outright destruction. Instance finds or creates the manager, which keeps idle instances under an
 * inactive container and tracks idle and spawned ones for each template. Spawn reuses an idle
 * instance where a live one exists and builds a new one otherwise; Recycle takes a spawned
 * instance back. The fixture supplies the app and two templates, and counts how often the star is
 * built, which tells reuse from construction.
 */
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/KorObjectPoolManager.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/HeadlessApp.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::ObjectRef;
using engine::ObjectTemplate;

// Counts engine callbacks so that a test can tell a new star from a reused one: being taken out of
// the pool enables a star again, so a second spawn brings enableCount to 2.
struct Star : engine::Component {
    int awakeCount = 0;
    int enableCount = 0;

protected:
    void Awake() override { ++awakeCount; }
    void OnEnable() override { ++enableCount; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        _star.name = "Star";
        // The lambda captures the fixture to count builds, so the template must not be used after
        // the fixture is gone. The ball template has no build step and does not add to _built.
        _star.build = [this](GameObject& object) {
            ++_built;
            object.AddComponent<Star>();
        };
        // None of these are default values, so a reset to the template cannot be confused with a
        // reset to identity.
        _star.localPosition = {1.0f, 2.0f, 3.0f};
        _star.localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        _star.localScale = {2.0f, 2.0f, 2.0f};
        _ball.name = "Ball";
    }

    KorObjectPoolManager& Pool() { return *KorObjectPoolManager::Instance(); }
    engine::Scene& GetScene() { return _app.GetScene(); }

    engine::HeadlessApp _app;
    ObjectTemplate _star;
    ObjectTemplate _ball;
    int _built = 0;
};

TEST_F(ObjectPoolTest, InstanceMakesPersistentManagerAndInactiveContainer) {
    KorObjectPoolManager* pool = KorObjectPoolManager::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject().Name(), "KorObjectPoolManager");
    EXPECT_EQ(KorObjectPoolManager::Instance(), pool);

    GameObject& container = pool->PooledObjectsContainer().gameObject();
    EXPECT_EQ(container.Name(), "PooledObjects");
    EXPECT_FALSE(container.ActiveSelf());
    // The container is a root object and not a child of the manager. That is why a scene load can
    // destroy it while the manager lives on.
    EXPECT_EQ(container.transform().Parent(), nullptr);

    // The manager outlives a scene load, so the pointer taken before it still names the instance
    // afterwards.
    GetScene().Load(nullptr);
    _app.Step();
    EXPECT_EQ(KorObjectPoolManager::Instance(), pool);
}

TEST_F(ObjectPoolTest, InstanceUsesManagerFoundInScene) {
    // A manager already placed in the scene is adopted; the count of one shows that no second
    // manager was made beside it.
    auto& placed = GetScene().CreateObject("Pools").AddComponent<KorObjectPoolManager>();
    EXPECT_EQ(KorObjectPoolManager::Instance(), &placed);
    EXPECT_EQ(GetScene().FindObjectsOfType<KorObjectPoolManager>().size(), 1u);
}

TEST_F(ObjectPoolTest, SpawnWithoutPoolMakesInstanceAndRecycledOneIsReused) {
    GameObject* first = Pool().Spawn(&_star);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(_built, 1);
    EXPECT_TRUE(Pool().IsSpawned(first));
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->GetComponent<Star>()->awakeCount, 1);
    EXPECT_EQ(Pool().CountSpawned(&_star), 1);
    EXPECT_EQ(Pool().CountPooled(&_star), 0);

    Pool().Recycle(first);
    EXPECT_FALSE(Pool().IsSpawned(first));
    EXPECT_TRUE(first->IsAlive());
    // An idle instance is switched off by its inactive parent while its own flag stays on. Moving
    // it out of the container is therefore enough to enable it again.
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), &Pool().PooledObjectsContainer());
    EXPECT_EQ(Pool().CountPooled(&_star), 1);

    GameObject* second = Pool().Spawn(&_star);
    // Same address and an unchanged build count: the idle star was reused, not rebuilt.
    EXPECT_EQ(second, first);
    EXPECT_EQ(_built, 1);
    EXPECT_EQ(second->GetComponent<Star>()->enableCount, 2);
    EXPECT_EQ(Pool().CountPooled(&_star), 0);
}

TEST_F(ObjectPoolTest, SpawnTakesOldestIdleInstanceFirst) {
    Pool().CreatePool(&_ball, 3);
    // GetPooled lists idle instances in the order Spawn will take them, so the front entry goes
    // first.
    const std::vector<GameObject*> idle = Pool().GetPooled(&_ball);
    ASSERT_EQ(idle.size(), 3u);
    EXPECT_EQ(Pool().Spawn(&_ball), idle[0]);
    EXPECT_EQ(Pool().Spawn(&_ball), idle[1]);
}

TEST_F(ObjectPoolTest, SpawnResetsLocalTransformToTemplate) {
    GameObject& parent = GetScene().CreateObject("Ring");
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject* star = Pool().Spawn(&_star, &parent.transform());
    // The transform is spoiled before recycling, so values left over from the first use would show
    // after the second spawn.
    star->transform().SetLocalPosition({-5.0f, 7.0f, 9.0f});
    star->transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(1.0f, 0.0f, 0.0f)));
    star->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    Pool().Recycle(star);

    const glm::quat turned = glm::angleAxis(2.0f, glm::vec3(0.0f, 0.0f, 1.0f));
    GameObject* again = Pool().Spawn(&_star, &parent.transform(), glm::vec3(4.0f, 4.0f, 4.0f), turned);
    ASSERT_EQ(again, star);
    EXPECT_EQ(again->transform().Parent(), &parent.transform());
    // The position and rotation passed to Spawn do not last: the local transform ends at the
    // template's 1, 2, 3 and its 30 degree turn, relative to the parent at 10, 0, 0.
    EXPECT_EQ(again->transform().LocalPosition(), _star.localPosition);
    EXPECT_EQ(again->transform().LocalRotation(), _star.localRotation);
    EXPECT_EQ(again->transform().LocalScale(), _star.localScale);
}

TEST_F(ObjectPoolTest, StoredDefaultsAreTheTemplatesWhenThePoolWasMade) {
    // A pool of size 0 holds no instance but already stores the template's transform, so the edit
    // below comes too late to affect spawned stars.
    Pool().CreatePool(&_star, 0);
    const glm::vec3 stored = _star.localPosition;
    _star.localPosition = {50.0f, 50.0f, 50.0f};
    GameObject* star = Pool().Spawn(&_star);
    EXPECT_EQ(star->transform().LocalPosition(), stored);
}

TEST_F(ObjectPoolTest, RecyclingAnObjectThePoolDidNotSpawnDestroysIt) {
    // An ObjectRef can still be asked about its object after destruction, which a raw pointer does
    // not allow.
    ObjectRef<GameObject> stray = &GetScene().CreateObject("Stray");
    Pool().Recycle(stray.Get());
    EXPECT_TRUE(stray.IsDestroyed());
    EXPECT_EQ(Pool().CountAllPooled(), 0);

    ObjectRef<GameObject> star = Pool().Spawn(&_star);
    Pool().Recycle(star.Get());
    // Recycling twice costs the instance: the second call treats it like any stray object and
    // destroys it, and the pool stops counting it.
    Pool().Recycle(star.Get());  // idle now, so not spawned
    EXPECT_TRUE(star.IsDestroyed());
    EXPECT_EQ(Pool().CountPooled(&_star), 0);
}

TEST_F(ObjectPoolTest, SceneLoadDestroysContainerAndSpawnSkipsDeadIdleInstances) {
    Pool().CreatePool(&_star, 2);
    // The handles are taken before the load, because raw pointers to the container and the idle
    // stars would dangle after it.
    ObjectRef<GameObject> oldContainer = &Pool().PooledObjectsContainer().gameObject();
    std::vector<ObjectRef<GameObject>> oldIdle;
    for (GameObject* idle : Pool().GetPooled(&_star)) oldIdle.emplace_back(idle);

    GetScene().Load(nullptr);
    _app.Step();
    EXPECT_TRUE(oldContainer.IsDestroyed());

    KorObjectPoolManager* pool = KorObjectPoolManager::Instance();
    // Asking for the container after the load creates a new one, inactive like the first.
    GameObject& container = pool->PooledObjectsContainer().gameObject();
    EXPECT_TRUE(container.IsAlive());
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_EQ(container.Name(), "PooledObjects");
    // The pool for the template still exists, but its dead instances are not counted.
    EXPECT_EQ(pool->CountPooled(&_star), 0);

    GameObject* spawned = pool->Spawn(&_star);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->IsAlive());
    for (const auto& idle : oldIdle) EXPECT_TRUE(idle.IsDestroyed());
    // Two stars came from CreatePool and the third from Spawn, which found no live idle one.
    EXPECT_EQ(_built, 3);

    pool->Recycle(spawned);
    EXPECT_EQ(spawned->transform().Parent(), &container.transform());
}

TEST_F(ObjectPoolTest, SpawnSkipsIdleInstanceDestroyedInPlace) {
    Pool().CreatePool(&_ball, 2);
    const std::vector<GameObject*> idle = Pool().GetPooled(&_ball);
    // Destroying an idle object directly bypasses the pool. The count drops to 1 right away, and
    // Spawn passes over the dead front entry.
    engine::Destroy(idle[0]);
    EXPECT_EQ(Pool().CountPooled(&_ball), 1);
    EXPECT_EQ(Pool().Spawn(&_ball), idle[1]);
}

TEST(ObjectPoolStartupTest, StartupPoolsFollowTheirMode) {
    struct Case {
        StartupPoolModes mode;
        int pooledAtCreation;
        int pooledAfterFirstFrame;
    };
    const Case cases[] = {
        {StartupPoolModes::Awake, 3, 3},
        {StartupPoolModes::Start, 0, 3},
        {StartupPoolModes::CallManually, 0, 0},
    };
    const ObjectTemplate star{.name = "Star"};
    const ObjectTemplate ball{.name = "Ball"};
    // Each mode gets its own app, so no manager or pool carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::HeadlessApp app;
        KorObjectPoolManager* pool = nullptr;
        {
            // The batch holds back Awake until the scope closes. Without it the manager would wake
            // inside AddComponent, before its mode and pool list are set.
            engine::Scene::BatchScope batch(app.GetScene());
            pool = &app.GetScene().CreateObject("Pools").AddComponent<KorObjectPoolManager>();
            pool->StartupPoolMode = c.mode;
            pool->StartupPools = {{3, &star}, {1, &ball}};
        }
        // No frame has run yet, so only the Awake mode has filled its pools; the Start mode waits
        // for the Step below.
        EXPECT_EQ(pool->CountPooled(&star), c.pooledAtCreation);
        app.Step();
        EXPECT_EQ(pool->CountPooled(&star), c.pooledAfterFirstFrame);
        // Three stars and one ball make the total of 4.
        EXPECT_EQ(pool->CountAllPooled(), c.pooledAfterFirstFrame == 0 ? 0 : 4);
    }
}

TEST_F(ObjectPoolTest, CreateStartupPoolsTwiceCreatesThemOnce) {
    KorObjectPoolManager* pool = nullptr;
    {
        engine::Scene::BatchScope batch(GetScene());
        pool = &GetScene().CreateObject("Pools").AddComponent<KorObjectPoolManager>();
        pool->StartupPoolMode = StartupPoolModes::CallManually;
        pool->StartupPools = {{2, &_star}};
    }
    // In CallManually mode nothing is created until this call. A repeated round would raise _built
    // above 2.
    KorObjectPoolManager::CreateStartupPools();
    KorObjectPoolManager::CreateStartupPools();
    EXPECT_EQ(pool->CountPooled(&_star), 2);
    EXPECT_EQ(_built, 2);
}

TEST_F(ObjectPoolTest, CreatePoolIgnoresNullAndExistingPools) {
    Pool().CreatePool(nullptr, 3);
    Pool().CreatePool(&_star, 2);
    // An existing pool is not topped up: the count stays at 2 and does not grow to 5.
    Pool().CreatePool(&_star, 5);
    // A negative size creates no instances and does not fail.
    Pool().CreatePool(&_ball, -1);
    EXPECT_EQ(Pool().CountPooled(&_star), 2);
    EXPECT_EQ(Pool().CountPooled(&_ball), 0);
    EXPECT_EQ(Pool().CountAllPooled(), 2);
}

TEST_F(ObjectPoolTest, SpawnWithoutTemplateFailsWithError) {
    test::LogCapture log;
    // A missing template is reported by a null result and a logged error, not by an exception.
    EXPECT_EQ(Pool().Spawn(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Spawn needs an object template"));
    EXPECT_EQ(Pool().CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, RecycleAllListsAndDestroyAll) {
    std::vector<GameObject*> stars;
    for (int i = 0; i < 3; ++i) stars.push_back(Pool().Spawn(&_star));
    GameObject* ball = Pool().Spawn(&_ball);
    // Spawned instances are listed in the order they were spawned.
    EXPECT_EQ(Pool().GetSpawned(&_star), stars);

    Pool().RecycleAll(&_star);
    EXPECT_EQ(Pool().CountSpawned(&_star), 0);
    EXPECT_EQ(Pool().CountPooled(&_star), 3);
    // RecycleAll keeps that order, so the star spawned first is also the next one to be reused.
    EXPECT_EQ(Pool().GetPooled(&_star), stars);
    EXPECT_TRUE(Pool().IsSpawned(ball));

    std::vector<GameObject*> list{ball};
    // The last argument makes GetPooled append: the ball already in the list plus three stars
    // gives 4.
    Pool().GetPooled(&_star, list, true);
    EXPECT_EQ(list.size(), 4u);
    // Without that argument the list is cleared first. No star is spawned now, so it comes back
    // empty despite the four entries it held.
    EXPECT_TRUE(Pool().GetSpawned(&_star, list).empty());

    Pool().RecycleAll();
    EXPECT_FALSE(Pool().IsSpawned(ball));
    EXPECT_EQ(Pool().CountAllPooled(), 4);

    // Spawning one star leaves two idle, so DestroyAll has to deal with both kinds. The ball's
    // pool must stay untouched.
    Pool().Spawn(&_star);
    std::vector<ObjectRef<GameObject>> refs(stars.begin(), stars.end());
    Pool().DestroyAll(&_star);
    for (const auto& star : refs) EXPECT_TRUE(star.IsDestroyed());
    EXPECT_EQ(Pool().CountSpawned(&_star), 0);
    EXPECT_EQ(Pool().CountPooled(&_star), 0);
    EXPECT_EQ(Pool().CountPooled(&_ball), 1);

    Pool().DestroyPooled(&_ball);
    EXPECT_EQ(Pool().CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, DestroyedSpawnedInstanceIsNoLongerSpawned) {
    ObjectRef<GameObject> star = Pool().Spawn(&_star);
    engine::Destroy(star.Get());
    // The count drops as soon as the object is destroyed, before any frame has run.
    EXPECT_EQ(Pool().CountSpawned(&_star), 0);
    _app.Step();
    GameObject* next = Pool().Spawn(&_star);
    EXPECT_TRUE(Pool().IsSpawned(next));
    EXPECT_EQ(Pool().CountSpawned(&_star), 1);
}

TEST_F(ObjectPoolTest, ExtensionsForwardToTheManager) {
    // The component form returns the star's component and not its object, and Recycle and
    // IsSpawned accept that component in place of the object.
    Star* star = ObjectPoolExtensions::SpawnComponent<Star>(&_star, glm::vec3(1.0f));
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(ObjectPoolExtensions::IsSpawned(star));
    EXPECT_EQ(ObjectPoolExtensions::GetSpawnedComponents<Star>(&_star), std::vector<Star*>{star});

    ObjectPoolExtensions::Recycle(star);
    EXPECT_FALSE(ObjectPoolExtensions::IsSpawned(&star->gameObject()));
    EXPECT_EQ(ObjectPoolExtensions::GetPooledComponents<Star>(&_star), std::vector<Star*>{star});
    // The same component comes back, so the recycled star was reused.
    EXPECT_EQ(ObjectPoolExtensions::SpawnComponent<Star>(&_star), star);

    // The ball has no Star, so the result is null, yet the ball itself has been spawned and counts
    // as such. A caller that gets null here still has an object in the scene.
    EXPECT_EQ(ObjectPoolExtensions::SpawnComponent<Star>(&_ball), nullptr);
    EXPECT_EQ(ObjectPoolExtensions::CountSpawned(&_ball), 1);

    ObjectPoolExtensions::CreatePool(&_ball);
    EXPECT_EQ(ObjectPoolExtensions::CountPooled(&_ball), 0);
}

}  // namespace
