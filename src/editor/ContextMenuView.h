#pragma once

#include <vector>

#include "editor/ContextMenuButton.h"
#include "editor/EditorView.h"
#include "editor/Option.h"
#include "editor/TemplateItems.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"

// A menu of buttons built from a list of options.
class ContextMenuView : public EditorView {
public:
    // Set with the scene: the template holds a ContextMenuButton.
    void SetSceneValues(engine::GameObject* contentRoot, engine::ObjectTemplate buttonTemplate);

    // Replaces every button by one per option, in order, then opens when hidden.
    void OpenWithOptions(std::vector<Option> options);
    const std::vector<engine::ObjectRef<ContextMenuButton>>& Buttons() const { return _buttons.Items(); }

private:
    TemplateItems<ContextMenuButton> _buttons;
};
