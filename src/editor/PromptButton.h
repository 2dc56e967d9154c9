#pragma once

#include "editor/ButtonModel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}
class PromptView;

// A button of a prompt; the click of the button on its object runs the model's action and closes
// the prompt.
class PromptButton : public engine::Component {
public:
    // Set with the scene.
    void SetText(engine::ui::Text* text);

    void Set(PromptView& view, ButtonModel model);
    void OnClick();
    const ButtonModel& Model() const { return _model; }

protected:
    void Awake() override;

private:
    engine::ObjectRef<engine::ui::Text> _text;
    engine::ObjectRef<PromptView> _view;
    ButtonModel _model;
    engine::Subscription _clicked;
};
