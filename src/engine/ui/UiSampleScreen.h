#pragma once

#include "engine/Color.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

// A screen with one of each interface widget, to look at in the window and to render in tests:
// a title, a button, a toggle row, a fill bar, an input field, a dropdown and a scroll list.
// Objects are named after what they show ("Title", "Play Button", ...).
class UiSampleScreen {
public:
    static constexpr Color kBackgroundColor{0.11f, 0.13f, 0.23f, 1.0f};
    static constexpr Color kButtonColor{0.18f, 0.72f, 0.35f, 1.0f};
    static constexpr Color kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Builds the canvas (with its scaler) and an event system; returns the canvas's object.
    static GameObject& Build(Scene& scene);
};

}  // namespace engine::ui
