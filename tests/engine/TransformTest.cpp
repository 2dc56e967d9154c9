#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"

namespace {

// What a transform's world matrix is by definition, worked out from scratch up the hierarchy.
glm::mat4 FromScratch(const engine::Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                            glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
    return t.Parent() ? FromScratch(*t.Parent()) * local : local;
}

// World matrices are kept between moves: after every kind of move, of the object or of one above
// it, each one still equals the one worked out from scratch, and its inverse maps back.
TEST(Transform, KeptWorldMatricesFollowEveryMoveAboveAndBelow) {
    engine::HeadlessApp app;
    engine::Scene& scene = app.GetScene();
    engine::Transform& root = scene.CreateObject("root").transform();
    engine::Transform& middle = scene.CreateObject("middle", &root).transform();
    engine::Transform& leaf = scene.CreateObject("leaf", &middle).transform();
    engine::Transform& other = scene.CreateObject("other").transform();
    leaf.SetLocalPosition({1, 2, 3});
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"the root moves",
         [&] {
             root.SetLocalPosition({5, 0, 0});
         }},
        {"the middle turns",
         [&] {
             middle.SetLocalEulerAngles({0, 0, 30});
         }},
        {"the root scales",
         [&] {
             root.SetLocalScale({2, 2, 1});
         }},
        {"the leaf is placed in the world",
         [&] {
             leaf.SetPosition({-4, 1, 0});
         }},
        {"the middle turns in the world", [&] { middle.SetRotation(glm::quat(glm::vec3(0, 0.5f, 0))); }},
        {"the middle moves under another root", [&] { middle.SetParent(&other); }},
        {"the new root moves",
         [&] {
             other.SetLocalPosition({0, 7, 0});
         }},
        {"the old root moves",
         [&] {
             root.SetLocalPosition({9, 9, 9});
         }},
        {"the leaf moves to the top", [&] { leaf.SetParent(nullptr, false); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        // Asked before the move, so that stale matrices would show.
        for (engine::Transform* t : {&root, &middle, &leaf, &other}) t->Position();
        move();
        for (engine::Transform* t : {&root, &middle, &leaf, &other}) {
            EXPECT_EQ(t->LocalToWorldMatrix(), FromScratch(*t)) << t->gameObject().Name();
            const glm::vec3 point{0.5f, -2, 4};
            const glm::vec3 back = t->InverseTransformPoint(t->TransformPoint(point));
            EXPECT_NEAR(glm::distance(back, point), 0.0f, 1e-4f) << t->gameObject().Name();
        }
    }
}

}  // namespace
