/*
 * Plays the stroke as two endless tweens of equal length, one moving the rectangle and one fading
 * the image, so position and opacity restart together. The references taken at a start are the
 * ones KillTweens uses to stop both.
 */
#include "gameplay/tutorial/TutorialHandBehaviour.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void TutorialHandBehaviour::SetStartingTransform(engine::ui::RectTransform* startingTransform) {
    _startingTransform = startingTransform;
}

void TutorialHandBehaviour::OnTutorialStart(glm::vec2 endingPos) {
    _endingPos = endingPos;
    gameObject().SetActive(true);
    // A start while strokes still run replaces them instead of adding a second set.
    KillTweens();
    _rect = &engine::ui::RectTransform::Ensure(gameObject());
    _img = GetComponent<engine::ui::Image>();

    // An earlier hint can have ended partway through a stroke, so position and opacity are reset
    // before the new tweens are made.
    if (engine::ui::RectTransform* start = _startingTransform.Get())
        _rect->SetAnchoredPosition(start->AnchoredPosition());
    engine::ui::UiTweens::AnchorPos(*_rect, _endingPos, kStrokeSeconds)
        .SetLoops(-1, engine::LoopType::Restart);
    if (engine::ui::Image* img = _img.Get()) {
        img->SetAlpha(1.0f);
        engine::ui::UiTweens::Fade(*img, 0.0f, kStrokeSeconds).SetLoops(-1, engine::LoopType::Restart);
    }
}

void TutorialHandBehaviour::OnTutorialFinish() {
    gameObject().SetActive(false);
    KillTweens();
}

void TutorialHandBehaviour::KillTweens() {
    // Both references are empty until the first start, and then there is nothing to kill.
    if (_rect) engine::Tweens::KillTweensOf(engine::ObjectRef<engine::Object>(_rect.Get()));
    if (_img) engine::Tweens::KillTweensOf(engine::ObjectRef<engine::Object>(_img.Get()));
}
