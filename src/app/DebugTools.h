#pragma once

namespace engine {
class Scene;
}

// The testers' tools in the scene: the debug options sheet, registered with the debug console once
// the scene has loaded, and the fake cursor, hidden until the space key shows it.
class DebugTools {
public:
    static constexpr int kCursorSortingOrder = 1000;

    static void RegisterLoadHooks();
    static void Build(engine::Scene& scene);
};
