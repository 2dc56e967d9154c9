#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// A button of a context menu: shows its text from its first frame on; the click of the button on
// its object runs its action.
class ContextMenuButton : public engine::Component {
public:
    std::string Text;
    std::function<void()> ClickAction;

    // Set with the scene.
    void SetText(engine::ui::Text* text);

    void OnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ObjectRef<engine::ui::Text> _text;
    engine::Subscription _clicked;
};
