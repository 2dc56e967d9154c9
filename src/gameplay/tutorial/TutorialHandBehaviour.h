#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// The hand of the first-level hint: slides from its starting point towards the ending point and
// fades out, stroke after stroke, until it is told to finish.
class TutorialHandBehaviour : public engine::Component {
public:
    static constexpr float kStrokeSeconds = 1.5f;

    // Scene value: where each stroke starts.
    void SetStartingTransform(engine::ui::RectTransform* startingTransform);

    // endingPos: anchored coordinates of the interface.
    void OnTutorialStart(glm::vec2 endingPos);
    void OnTutorialFinish();

private:
    void KillTweens();

    engine::ObjectRef<engine::ui::RectTransform> _startingTransform;
    engine::ObjectRef<engine::ui::RectTransform> _rect;
    engine::ObjectRef<engine::ui::Image> _img;
    glm::vec2 _endingPos{0.0f, 0.0f};
};
