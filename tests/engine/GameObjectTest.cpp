/*
 * Checks that component lookups by type, including by a shared base type, stay right while an
 * object gains and loses components. One object is taken through adding, destroying a component,
 * stepping a frame and being destroyed itself, so each check builds on the state the earlier ones
 * left.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"

namespace {

// Circle and Square share this base, so a lookup by Shape can match either; Label is never added
// and serves as the lookup that must miss.
struct Shape : engine::Component {};
struct Circle : Shape {};
struct Square : Shape {};
struct Label : engine::Component {};

// Lookups are remembered per type; each answer stays the first live component of that type while
// components come and go.
TEST(GameObject, GetComponentFollowsComponentsAddedAndDestroyed) {
    engine::HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("a");
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle) << "added after a lookup that found none";
    Square& square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Shape>(), &circle) << "the first one stays first";
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponent<Label>(), nullptr);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));

    app.GetScene().Destroy(circle);
    EXPECT_EQ(object.GetComponent<Shape>(), &square) << "a destroyed one is passed over at once";
    EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
    app.Step();
    EXPECT_EQ(object.GetComponent<Shape>(), &square) << "after it is freed";
    EXPECT_EQ(object.GetComponents<Circle>(), std::vector<Circle*>{});

    app.GetScene().Destroy(object);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr) << "a dead object's components";
}

}  // namespace
