/*
 * Drives the tab buttons' look from three carousel events. A drag sets the affected buttons
 * directly from its offset, while a snap or a direct open starts a routine that finishes the
 * change over time. These paths share the current page index, which also serves as the index into
 * the button list, so the list's order has to match the pages. A new drag, snap or open stops the
 * running routine first, so they do not compete over the same buttons.
 */
#include "navigation/BottomTabButtonsElement.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/InterpolationAnimator.h"
#include "navigation/NewCarouselSlider.h"

void BottomTabButtonsElement::SetSceneValues(SceneValues values) {
    _slider = values.slider;
    _buttonContainer = values.buttonContainer;
    _buttons = std::move(values.buttons);
}

void BottomTabButtonsElement::Awake() {
    NewCarouselSlider* slider = _slider.Get();
    if (!slider) return;
    // The callbacks hold a raw this, which the resets in OnDestroy keep them from outliving.
    _manualScroll = engine::Subscription(slider->ManualScroll, [this](float t) { OnManualScroll(t); });
    _snapping =
        engine::Subscription(slider->SnappingToPage, [this](int page) { SliderOnSnappingToPage(page); });
    _opening = engine::Subscription(slider->OpeningPage, [this](int page) { SliderOnOpeningPage(page); });
}

void BottomTabButtonsElement::OnDestroy() {
    _manualScroll.Reset();
    _snapping.Reset();
    _opening.Reset();
}

std::vector<InterpolationAnimator*> BottomTabButtonsElement::_buttonAnimators() const {
    // Buttons without an animator stay as null entries, so position i still means page i.
    std::vector<InterpolationAnimator*> animators;
    for (CarouselButtonBehaviour* button : _buttons)
        animators.push_back(button->GetComponent<InterpolationAnimator>());
    return animators;
}

InterpolationAnimator* BottomTabButtonsElement::AnimatorAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[index]->GetComponent<InterpolationAnimator>();
}

void BottomTabButtonsElement::InitializeButtons(int /*initialPage*/) {
    _currentPageIndex = _slider ? _slider->InitialPage() : 0;
    if (InterpolationAnimator* current = AnimatorAt(_currentPageIndex)) current->SetActive(true);
    const std::vector<InterpolationAnimator*> animators = _buttonAnimators();
    for (int i = 0; i < static_cast<int>(animators.size()); ++i)
        if (animators[i]) animators[i]->SetActive(i == _currentPageIndex);
}

void BottomTabButtonsElement::ToggleButton(bool isOpened, CarouselButtonBehaviour* buttonToToggle) {
    if (!buttonToToggle) return;
    buttonToToggle->gameObject().SetActive(isOpened);
    const auto found = std::find(_buttons.begin(), _buttons.end(), buttonToToggle);
    if (isOpened && found == _buttons.end()) _buttons.push_back(buttonToToggle);
    if (!isOpened && found != _buttons.end()) _buttons.erase(found);
    // Sorting from the left keeps list indices in step with the on-screen order; buttons with
    // equal positions keep their relative order.
    std::stable_sort(_buttons.begin(), _buttons.end(), [](const auto* a, const auto* b) {
        return a->buttonPositionFromLeft < b->buttonPositionFromLeft;
    });
    if (!_buttonContainer) return;
    // Index 0 stays with whatever other child sits first.
    for (int k = 0; k < static_cast<int>(_buttons.size()); ++k)
        if (_buttons[k]->transform().Parent() == _buttonContainer)
            _buttons[k]->transform().SetSiblingIndex(k + 1);
}

void BottomTabButtonsElement::OnManualScroll(float t) {
    StopOpenAnimation();
    _snappingToPage = false;
    // At page 2, t = 0.3 puts button 2 at 0.7 and button 3 at 0.3; t = -0.3 grows button 1
    // instead. Dragging past either end changes only the current button.
    if (InterpolationAnimator* current = AnimatorAt(_currentPageIndex)) current->Animate(1.0f - std::abs(t));
    const int last = static_cast<int>(_buttons.size()) - 1;
    if (t > 0 && _currentPageIndex < last) {
        if (InterpolationAnimator* next = AnimatorAt(_currentPageIndex + 1)) next->Animate(t);
        _manualScrollPage = _currentPageIndex + 1;
    } else if (t < 0 && _currentPageIndex > 0) {
        if (InterpolationAnimator* previous = AnimatorAt(_currentPageIndex - 1)) previous->Animate(-t);
        _manualScrollPage = _currentPageIndex - 1;
    }
}

void BottomTabButtonsElement::SliderOnSnappingToPage(int page) {
    // The closing button has to be looked up before the index moves to the new page.
    InterpolationAnimator* closing = AnimatorAt(_currentPageIndex);
    _currentPageIndex = page;
    InterpolationAnimator* opening = AnimatorAt(page);
    _snappingToPage = true;
    // The drag may have partly grown the target, so the animation goes on from its present value
    // rather than from 0.
    const float progress = opening ? opening->T() : 0.0f;
    StopOpenAnimation();
    if (gameObject().ActiveInHierarchy()) StartOpenAnimation(opening, closing, progress);
}

void BottomTabButtonsElement::SliderOnOpeningPage(int page) {
    InterpolationAnimator* closing = AnimatorAt(_currentPageIndex);
    _currentPageIndex = page;
    InterpolationAnimator* opening = AnimatorAt(page);
    StopOpenAnimation();
    StartOpenAnimation(opening, closing, 0.0f);
}

void BottomTabButtonsElement::StartOpenAnimation(InterpolationAnimator* opening,
                                                 InterpolationAnimator* closing, float progress) {
    // A routine cannot run on an inactive object; the look is then left as it is.
    if (!opening || !gameObject().ActiveInHierarchy()) return;
    _routine = StartRoutine(OpenAnimation(opening, closing, progress));
}

void BottomTabButtonsElement::StopOpenAnimation() {
    if (_routine) StopRoutine(_routine);
    _routine = {};
}

engine::Routine BottomTabButtonsElement::OpenAnimation(engine::ObjectRef<InterpolationAnimator> opening,
                                                       engine::ObjectRef<InterpolationAnimator> closing,
                                                       float progress) {
    float t = progress;
    // True when a snap lands on a page other than the one the drag was growing: dragging from 2
    // toward 3 and falling back to 2 leaves button 3 to shrink.
    const bool reset = _currentPageIndex != _manualScrollPage && _snappingToPage;
    if (t <= 0.999f) {
        // Makes the rest take 0.25 seconds from any start: from t = 0.5 the duration is 0.5, and
        // the remaining half of it is 0.25. The check above keeps the divisor from reaching zero.
        const float duration = 0.25f / (1.0f - t);
        while (t < 1.0f) {
            if (reset)
                if (InterpolationAnimator* grown = AnimatorAt(_manualScrollPage)) grown->Animate(1.0f - t);
            // On a fall back, closing and opening are the same button, so the opening value has to
            // be applied last.
            if (closing) closing->Animate(1.0f - t);
            if (opening) opening->Animate(t);
            co_yield nullptr;
            t += engine::Time::DeltaTime() / duration;
        }
    }
    if (reset)
        if (InterpolationAnimator* grown = AnimatorAt(_manualScrollPage)) grown->Animate(0.0f);
    if (closing) closing->Animate(0.0f);
    if (opening) opening->Animate(1.0f);
    for (InterpolationAnimator* animator : _buttonAnimators())
        if (animator) animator->SetActive(animator == opening.Get());
    _routine = {};
    _snappingToPage = false;
}
