#pragma once

#include <string>

#include "engine/Object.h"
#include "gameplay/score/FloatingUIObject.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

// A text that grows and rises, fades out and is destroyed.
class RisingFloatingText : public FloatingUIObject {
public:
    float _targetScale = 2.0f;
    float _targetPositionY = 20.0f;

    // Scene value; the object's own text when left unset.
    void SetTextObject(engine::ui::Text* text);
    void Setup(const std::string& text);

    bool IsPooled() const override { return false; }
    void SetSequence() override;

protected:
    void Awake() override;
    // Fades what disappears at the end of the rise; the text's fade end destroys the object.
    virtual void FadeOut();
    void FadeText();

    engine::ObjectRef<engine::ui::Text> _textObject;
    engine::ObjectRef<engine::ui::RectTransform> _rectTransform;
};
