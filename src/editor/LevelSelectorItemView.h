#pragma once

#include "editor/LevelSelectorItemViewModel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// One level of the level selector; the click of the button on its object chooses it.
class LevelSelectorItemView : public engine::Component {
public:
    // Set with the scene.
    void SetText(engine::ui::Text* name);

    // Keeps the model and shows its name.
    void Set(LevelSelectorItemViewModel model);
    const LevelSelectorItemViewModel& Model() const { return _model; }
    // Runs the model's action.
    void Select();

protected:
    void Awake() override;

private:
    engine::ObjectRef<engine::ui::Text> _name;
    LevelSelectorItemViewModel _model;
    engine::Subscription _clicked;
};
