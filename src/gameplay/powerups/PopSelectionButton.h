#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class BallBehaviour;
namespace engine::ui {
class RectTransform;
}

// A pick button over a ball, with a bobbing bomb picture.
class PopSelectionButton : public engine::Component {
public:
    static inline engine::Event<BallBehaviour*> Selected;

    static constexpr float kBobHeight = 5.0f;
    static constexpr float kBobDuration = 0.5f;

    // Set with the scene.
    engine::ObjectRef<engine::ui::RectTransform> _bombImage;

    void Init(BallBehaviour& ball);
    void Dispose();
    // Bound to the button.
    void OnClick();

private:
    engine::ObjectRef<BallBehaviour> _ball;
};
