#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Stands in for the system mouse pointer: while enabled the system one is hidden and one of the
// cursor objects follows the mouse. K shows the one before, L the next, both wrapping round.
class FakeCursor : public engine::Component {
public:
    // Set with the scene.
    void SetCursors(std::vector<engine::ObjectRef<engine::GameObject>> cursors) {
        _cursors = std::move(cursors);
    }
    // The index of the cursor shown; its first value comes with the scene.
    int currentCursor = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Hides every cursor object and shows the current one.
    void ShowCurrent();

    std::vector<engine::ObjectRef<engine::GameObject>> _cursors;
};
