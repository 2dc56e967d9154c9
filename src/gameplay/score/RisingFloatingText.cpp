/*
 * Grows and lifts a text at the same time, then fades it and destroys its object. SetSequence
 * starts both tweens, the end of the move calls the virtual FadeOut, and the end of the text's
 * fade starts the delayed destruction.
 */
#include "gameplay/score/RisingFloatingText.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr double kDestroyDelay = 0.5;

engine::Routine DestroyAfter(engine::GameObject* object) {
    co_yield engine::WaitForSeconds{kDestroyDelay};
    engine::Destroy(object);
}

}  // namespace

void RisingFloatingText::Awake() {
    if (!_textObject.Get()) _textObject = gameObject().GetComponent<engine::ui::Text>();
    if (!_rectTransform.Get()) _rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
}

void RisingFloatingText::SetTextObject(engine::ui::Text* text) {
    _textObject = text;
}

void RisingFloatingText::Setup(const std::string& text) {
    if (engine::ui::Text* label = _textObject.Get()) label->SetText(text);
}

void RisingFloatingText::SetSequence() {
    engine::TransformTweens::Scale(transform(), _targetScale, scaleTime);
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // The tween can outlive this object, so the callback holds a reference that it checks for null
    // instead of capturing this.
    engine::ObjectRef<RisingFloatingText> self(this);
    engine::ui::UiTweens::AnchorPosY(*rect, _targetPositionY, moveTime).OnComplete([self] {
        if (RisingFloatingText* text = self.Get()) text->FadeOut();
    });
}

void RisingFloatingText::FadeOut() {
    FadeText();
}

void RisingFloatingText::FadeText() {
    engine::ui::Text* label = _textObject.Get();
    // Without a label there is no fade to wait for, so the delayed destruction starts at once.
    if (!label) {
        StartRoutine(DestroyAfter(&gameObject()));
        return;
    }
    engine::ObjectRef<RisingFloatingText> self(this);
    engine::ui::UiTweens::Fade(*label, 0.0f, fadeTime).OnComplete([self] {
        if (RisingFloatingText* text = self.Get()) text->StartRoutine(DestroyAfter(&text->gameObject()));
    });
}
