#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/tween/Easing.h"

namespace engine::ui {
class Button;
}

// An expanding column of buttons: its button slides them out one step after another and,
// pressed again, back in. Each button moves by its parent.
class SequenceDropdownElement : public engine::Component {
public:
    // One step of movement.
    glm::vec3 ElementMoveVector{0.0f};
    // x and y: the anchored position of each button's parent when closed.
    glm::vec3 ButtonsInitialPosition{0.0f};
    // Seconds per step.
    float ElementMoveDuration = 0.1f;
    engine::Ease Ease = engine::Ease::Linear;

    // Set with the scene; buttons in order.
    void SetButtons(std::vector<engine::ui::Button*> buttons) { _buttonElements = std::move(buttons); }
    void SetDropdownButton(engine::ui::Button* button) { _dropdownButton = button; }
    bool IsOpened() const { return _dropdownOpened; }

    // Bound to the dropdown button; no second press while the buttons move.
    void OnClick();
    void Open();
    void Close();

protected:
    void OnEnable() override;

private:
    void AnimateOpen(std::vector<engine::ui::Button*> list);
    void OpenStepCompleted(std::vector<engine::ui::Button*> list);
    void AnimateClose(std::vector<engine::ui::Button*> list, int index);
    void CloseStepCompleted(std::vector<engine::ui::Button*> list, int index);
    // Moves every button of the list by direction steps; the last one's tween continues.
    void MoveAll(const std::vector<engine::ui::Button*>& list, float direction,
                 std::function<void()> completed);
    void SetDropdownButtonInteractable(bool interactable);

    std::vector<engine::ui::Button*> _buttonElements;
    engine::ui::Button* _dropdownButton = nullptr;
    bool _dropdownOpened = false;
};
