/*
 * Runs a pop as a chain: scale up to 1, hold for kShownTime, then scale down to 0, each step
 * started by the end of the one before.
 */
#include "gameplay/score/PoppingFloatingText.h"

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kShownTime = 0.75f;

}  // namespace

void PoppingFloatingText::Awake() {
    if (!_textObject.Get()) _textObject = gameObject().GetComponent<engine::ui::Text>();
}

void PoppingFloatingText::SetTextObject(engine::ui::Text* text) {
    _textObject = text;
}

void PoppingFloatingText::Setup(const std::string& text) {
    if (engine::ui::Text* label = _textObject.Get()) label->SetText(text);
}

void PoppingFloatingText::SetSequence() {
    // OutBack overshoots full size before settling. The callback captures this, so WhileAlive
    // keeps it from running on an object destroyed during the tween.
    engine::TransformTweens::Scale(transform(), 1.0f, scaleTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::WhileAlive(*this, [this] {
            CoroutineController::DoAfterGivenTime(*this, kShownTime, [this] { Shrink(); });
        }));
}

void PoppingFloatingText::Shrink() {
    engine::TransformTweens::Scale(transform(), 0.0f, scaleTime).SetEase(engine::Ease::InBack);
}
