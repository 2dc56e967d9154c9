#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Base of the controls the player presses: interactable unless switched off here or by a canvas
// group above.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;

private:
    bool _interactable = true;
};

}  // namespace engine::ui
