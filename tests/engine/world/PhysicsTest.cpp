/*
 * Casts rays at planes, boxes and spheres and checks which collider is hit, how far away and with
 * what normal. Make puts a collider on its own object at a position and layer, and the query is
 * static, finding the colliders of the running app without being handed a scene. Most distances
 * follow from a ray that starts 10 above the origin and points straight down, so a hit at height y
 * lies 10 - y away.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Physics.h"
#include "engine/world/PlaneCollider.h"
#include "engine/world/SphereCollider.h"

using engine::Physics;
using engine::Ray;

namespace {

class PhysicsTest : public testing::Test {
protected:
    // Returns the collider at its default shape, which the tests then resize or transform.
    template <typename T>
    T& Make(const char* name, glm::vec3 position, int layer = 0) {
        auto& object = app.GetScene().CreateObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<T>();
    }

    engine::HeadlessApp app;
};

const Ray kDown{{0, 10, 0}, {0, -1, 0}};

}  // namespace

TEST_F(PhysicsTest, HitsTheNearestColliderInTheMaskWithinTheDistance) {
    auto& ground = Make<engine::PlaneCollider>("Ground", {0, 0, 0}, 8);
    auto& box = Make<engine::BoxCollider>("Box", {0, 2, 0}, 1);
    box.size = {2, 2, 2};
    auto& sphere = Make<engine::SphereCollider>("Sphere", {0, 6, 0}, 2);

    // Surfaces along the ray lie at y 6.5 for the sphere, 3 for the box and 0 for the ground,
    // giving 3.5, 7 and 10. The mask holds one bit per layer, so 1 << 1 | 1 << 8 skips the sphere
    // on layer 2. The limits 9.5 and 3 each stop just short of the nearest surface the mask
    // allows.
    const struct {
        float maxDistance;
        int mask;
        engine::Collider* expected;
        float distance;
    } cases[] = {
        {100, Physics::kAllLayers, &sphere, 3.5f},
        {100, 1 << 1 | 1 << 8, &box, 7},
        {100, 1 << 8, &ground, 10},
        {9.5f, 1 << 8, nullptr, 0},
        {3, Physics::kAllLayers, nullptr, 0},
        {100, 1 << 5, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        const auto hit = Physics::Raycast(kDown, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        // An expected miss has no hit to read from.
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->point.y, 10 - c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    }
}

TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreMissed) {
    auto& sphere = Make<engine::SphereCollider>("Sphere", {0, 0, 0});
    auto& box = Make<engine::BoxCollider>("Box", {0, 0, 0});
    // Covers both ways of switching off: the component itself and the object that holds it.
    sphere.SetEnabled(false);
    box.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kDown));
}

TEST_F(PhysicsTest, ShapesFollowTheirTransforms) {
    auto& box = Make<engine::BoxCollider>("Box", {5, 0, 0});
    box.gameObject().transform().SetLocalScale({4, 1, 1});
    box.gameObject().transform().SetEulerAngles({0, 0, 90});
    // Turned a quarter about z, the box's long side now stands up: 4 tall, 1 wide.
    const auto top = Physics::Raycast(Ray{{5, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 8, 1e-4f);
    EXPECT_NEAR(top->normal.y, 1, 1e-4f);
    // At y 1.5 the ray meets the upright box, which reaches up to y 2, at x 5 - 0.5 = 4.5. The ray
    // at y 2.5 further down passes over it.
    const auto side = Physics::Raycast(Ray{{0, 1.5f, 0}, {1, 0, 0}});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(side->normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 2.5f, 0}, {1, 0, 0}}));

    auto& sphere = Make<engine::SphereCollider>("Sphere", {-5, 0, 0});
    sphere.gameObject().transform().SetLocalScale({1, 3, 1});
    // The direction has length 2, yet the distance is in world units: from y 10 to the sphere's
    // top at 0.5 * 3 = 1.5 is 8.5, not half of that.
    const auto scaled = Physics::Raycast(Ray{{-5, 10, 0}, {0, -2, 0}});
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->distance, 8.5f, 1e-4f);
    // A ray from inside a sphere does not hit it; the plane is hit from below as from above.
    EXPECT_FALSE(Physics::Raycast(Ray{{-5, 0, 0}, {0, 0, 1}}));
    auto& plane = Make<engine::PlaneCollider>("Plane", {0, -20, 0});
    const auto below = Physics::Raycast(Ray{{0, -30, 0}, {0, 1, 0}});
    ASSERT_TRUE(below);
    EXPECT_EQ(below->collider, &plane);
    EXPECT_NEAR(below->distance, 10, 1e-4f);
}
