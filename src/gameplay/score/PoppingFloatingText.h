#pragma once

#include <string>

#include "engine/Object.h"
#include "gameplay/score/FloatingUIObject.h"

namespace engine::ui {
class Text;
}

// A text that pops to full size, stays a moment and shrinks back to nothing; it is not destroyed.
class PoppingFloatingText : public FloatingUIObject {
public:
    // Scene value; the object's own text when left unset.
    void SetTextObject(engine::ui::Text* text);
    void Setup(const std::string& text);

    bool IsPooled() const override { return false; }
    void SetSequence() override;

protected:
    void Awake() override;

private:
    void Shrink();

    engine::ObjectRef<engine::ui::Text> _textObject;
};
