#pragma once

namespace engine {
class Scene;
}

// The level editor in the game scene: its record, its view controller (switched off) over the
// editor's interface and views, the toasts, the ball preview and the player of the edited level,
// all under one object. A normal start removes that object once the scene has loaded; a start that
// keeps the editor leaves the removal out.
class EditorScreens {
public:
    // Over the game's screens, under the fake cursor.
    static constexpr int kSortingOrder = 200;

    static void RegisterLoadHooks(bool keepEditor);
    static void Build(engine::Scene& scene);
};
