/*
 * Checks for an Escape press at each update and passes it to navigation.
 */
#include "app/EscapeButtonListener.h"

#include "engine/input/Input.h"
#include "navigation/Nav.h"

void EscapeButtonListener::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) Nav::HandleEscapeButton();
}
