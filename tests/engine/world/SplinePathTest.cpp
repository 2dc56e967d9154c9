/*
 * Measures spline paths by length and by position at a share of that length. The fixture owns a
 * headless app, and its helper puts a new object with a path component into the app's scene for
 * every path a test needs. The cases cover uneven waypoints, shares outside 0 to 1, a path moved
 * after it was built, a curve, and a path with no waypoints.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/world/SplinePath.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SplinePathTest : public testing::Test {
protected:
    // The returned reference points into the fixture's scene, so it is good for the length of one
    // test. The position is the origin the waypoints are added to.
    engine::SplinePath& MakePath(std::vector<glm::vec3> waypoints, glm::vec3 position = glm::vec3(0)) {
        auto& object = app.GetScene().CreateObject("Path");
        object.transform().SetPosition(position);
        auto& path = object.AddComponent<engine::SplinePath>();
        path.SetWaypoints(std::move(waypoints));
        return path;
    }

    engine::HeadlessApp app;
};

}  // namespace

TEST_F(SplinePathTest, AStraightPathIsMeasuredAlongItsLength) {
    // Uneven waypoint spacing: distances follow the arc, not the waypoints.
    auto& path = MakePath({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, {0, 5, 2});
    EXPECT_NEAR(path.Length(), 10, 1e-3f);
    // A share of 0.25 on a length of 10 lies at x 2.5, past the middle waypoint at x 1. Shares of
    // -1 and 2 give the two ends.
    const struct {
        float share;
        glm::vec3 expected;
    } cases[] = {{0, {0, 5, 2}},  {0.5f, {5, 5, 2}}, {0.25f, {2.5f, 5, 2}},
                 {1, {10, 5, 2}}, {-1, {0, 5, 2}},   {2, {10, 5, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        ExpectNear(path.PositionAt(c.share), c.expected, 0.05f);
    }
    // Waypoints are offsets from the path's position, which may move.
    path.transform().SetPosition({0, 0, 0});
    ExpectNear(path.PositionAt(1), {10, 0, 0});
}

TEST_F(SplinePathTest, ACurvedPathRunsThroughItsWaypoints) {
    // Each chord is the root of 50, about 7.07, so the length must lie between 14.14 and 20. The
    // curve is symmetric, which puts half its length at the middle waypoint.
    auto& path = MakePath({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    // Longer than the two chords, shorter than a wide detour.
    EXPECT_GT(path.Length(), 2 * std::sqrt(50.0f));
    EXPECT_LT(path.Length(), 20);
    ExpectNear(path.PositionAt(0.5f), {5, 5, 0}, 0.05f);
    ExpectNear(path.PositionAt(1), {10, 0, 0});

    auto& empty = MakePath({}, {1, 2, 3});
    EXPECT_EQ(empty.Length(), 0);
    ExpectNear(empty.PositionAt(0.5f), {1, 2, 3});
}
