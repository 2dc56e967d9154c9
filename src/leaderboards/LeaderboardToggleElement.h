#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

// A toggle whose text grows and turns opaque while it is on, over a background shown only then.
class LeaderboardToggleElement : public engine::Component {
public:
    static constexpr float kOnFontSize = 40.0f;
    static constexpr float kOffFontSize = 35.0f;

    // The element and its new state, after its look changed.
    static inline engine::Event<LeaderboardToggleElement&, bool> Clicked;

    // Set with the scene; the toggle's change calls ToggleClicked.
    void SetSceneValues(engine::GameObject* activeBackground, engine::ui::Text* activeText,
                        engine::ui::Toggle* toggle);

    void ToggleClicked();

protected:
    void Start() override;

private:
    engine::ObjectRef<engine::GameObject> _activeBackGround;
    engine::ObjectRef<engine::ui::Text> _activeText;
    engine::ObjectRef<engine::ui::Toggle> _toggle;
    engine::Color _currentColorCache{1, 1, 1, 1};
};
