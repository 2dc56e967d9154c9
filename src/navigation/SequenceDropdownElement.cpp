/*
 * Slides a column of buttons out and back in through chains of tweens. Each step moves a list of
 * buttons with MoveAll, whose completion callback changes the list and starts the next step until
 * the chain ends. OnClick disables the dropdown button for the length of a chain, and the chain's
 * end flips _dropdownOpened, which decides the direction of the next click.
 */
#include "navigation/SequenceDropdownElement.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void SequenceDropdownElement::OnEnable() {
    _dropdownOpened = false;
    for (engine::ui::Button* button : _buttonElements) {
        engine::Transform* parent = button->transform().Parent();
        if (!parent) continue;
        if (auto* rect = parent->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({ButtonsInitialPosition.x, ButtonsInitialPosition.y});
    }
}

void SequenceDropdownElement::OnClick() {
    SetDropdownButtonInteractable(false);
    if (_dropdownOpened)
        Close();
    else
        Open();
}

void SequenceDropdownElement::Open() {
    AnimateOpen(_buttonElements);
}

void SequenceDropdownElement::Close() {
    const int last = static_cast<int>(_buttonElements.size()) - 1;
    AnimateClose({_buttonElements[last]}, last);
}

void SequenceDropdownElement::AnimateOpen(std::vector<engine::ui::Button*> list) {
    // The ObjectRef turns the callback into a no-op if the element is gone when the tween ends.
    MoveAll(list, 1.0f, [self = engine::ObjectRef<SequenceDropdownElement>(this), list] {
        if (self) self->OpenStepCompleted(list);
    });
}

// The first button has arrived and drops out while the rest go a step further. For buttons a, b, c
// the lists are abc, bc, c, so they end one, two and three steps out.
void SequenceDropdownElement::OpenStepCompleted(std::vector<engine::ui::Button*> list) {
    list.erase(list.begin());
    if (!list.empty()) {
        AnimateOpen(std::move(list));
        return;
    }
    SetDropdownButtonInteractable(true);
    _dropdownOpened = true;
}

void SequenceDropdownElement::AnimateClose(std::vector<engine::ui::Button*> list, int index) {
    MoveAll(list, -1.0f, [self = engine::ObjectRef<SequenceDropdownElement>(this), list, index] {
        if (self) self->CloseStepCompleted(list, index - 1);
    });
}

// Mirrors the opening: the list grows from the last button to the first, c, cb, cba, so each
// button goes back as many steps as it came out. index is the next button to join; once the list
// is full it is -1 and is not read.
void SequenceDropdownElement::CloseStepCompleted(std::vector<engine::ui::Button*> list, int index) {
    if (list.size() < _buttonElements.size()) {
        list.push_back(_buttonElements[index]);
        AnimateClose(std::move(list), index);
        return;
    }
    SetDropdownButtonInteractable(true);
    _dropdownOpened = false;
}

void SequenceDropdownElement::MoveAll(const std::vector<engine::ui::Button*>& list, float direction,
                                      std::function<void()> completed) {
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Transform* parent = list[i]->transform().Parent();
        if (!parent) continue;
        engine::TweenHandle tween = engine::TransformTweens::LocalMove(
            *parent, parent->LocalPosition() + direction * ElementMoveVector, ElementMoveDuration);
        tween.SetEase(Ease);
        // The tweens of a step share one duration, so a single callback marks the end of the step.
        if (i + 1 == list.size()) tween.OnComplete(completed);
    }
}

void SequenceDropdownElement::SetDropdownButtonInteractable(bool interactable) {
    if (_dropdownButton) _dropdownButton->SetInteractable(interactable);
}
