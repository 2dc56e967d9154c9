#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Text;
}

// A short message on screen for a given time.
class ToastView : public engine::Component {
public:
    // A toast has been hidden.
    engine::Event<> Shown;

    // Set with the scene.
    void SetText(engine::ui::Text* text);

    // Shows the message for that many seconds of game time (which stands still while game time does),
    // then hides it and raises Shown.
    void Show(const std::string& message, float duration);
    bool IsActive() const { return gameObject().ActiveSelf(); }

private:
    engine::Routine HideAfter(float duration);

    engine::ObjectRef<engine::ui::Text> _text;
};
