/*
 * Moves its object to the pointer in each update and keeps one entry of a cursor list active.
 * Enabling hides the system pointer and disabling brings it back.
 */
#include "editor/FakeCursor.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "platform/SystemCursor.h"

void FakeCursor::OnEnable() {
    platform::SystemCursor::SetVisible(false);
    ShowCurrent();
}

void FakeCursor::OnDisable() {
    platform::SystemCursor::SetVisible(true);
}

void FakeCursor::Update() {
    transform().SetPosition(glm::vec3(engine::Input::PointerPosition(), 0.0f));
    const int count = static_cast<int>(_cursors.size());
    if (count == 0) return;
    // Adding count before the modulo keeps the step back from going negative: with 3 cursors, 0
    // goes to (0 + 3 - 1) % 3 = 2.
    if (engine::Input::GetKeyDown(engine::Key::K))
        currentCursor = (currentCursor + count - 1) % count;
    else if (engine::Input::GetKeyDown(engine::Key::L))
        currentCursor = (currentCursor + 1) % count;
    else
        return;
    ShowCurrent();
}

void FakeCursor::ShowCurrent() {
    for (const engine::ObjectRef<engine::GameObject>& cursor : _cursors)
        if (engine::GameObject* object = cursor.Get()) object->SetActive(false);
    // An index outside the list leaves every cursor hidden.
    if (currentCursor < 0 || currentCursor >= static_cast<int>(_cursors.size())) return;
    if (engine::GameObject* shown = _cursors[currentCursor].Get()) shown->SetActive(true);
}
