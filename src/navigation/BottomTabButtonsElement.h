/*
 * Keeps an ordered list of tab buttons and the index of the current one, and turns carousel events
 * into button animations. Scene values come first, because waking subscribes to the slider they
 * supply. After that the event handlers move the shared page state, and a single routine handle
 * holds the animation in progress.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class CarouselButtonBehaviour;
class InterpolationAnimator;
class NewCarouselSlider;

// The bar of one button per enabled carousel page; it follows the carousel's drags, snaps and
// opens.
class BottomTabButtonsElement : public engine::Component {
public:
    // Set with the scene, before the element wakes.
    struct SceneValues {
        NewCarouselSlider* slider = nullptr;
        engine::Transform* buttonContainer = nullptr;
        std::vector<CarouselButtonBehaviour*> buttons;
    };
    void SetSceneValues(SceneValues values);

    const std::vector<CarouselButtonBehaviour*>& Buttons() const { return _buttons; }
    int CurrentPageIndex() const { return _currentPageIndex; }

    // The argument is not used: the slider's initial page is.
    void InitializeButtons(int initialPage);
    // Opening adds the button to the list and closing removes it, so the indices of later buttons
    // shift.
    void ToggleButton(bool isOpened, CarouselButtonBehaviour* buttonToToggle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<InterpolationAnimator*> _buttonAnimators() const;
    InterpolationAnimator* AnimatorAt(int index) const;
    void OnManualScroll(float t);
    void SliderOnSnappingToPage(int page);
    void SliderOnOpeningPage(int page);
    void StartOpenAnimation(InterpolationAnimator* opening, InterpolationAnimator* closing, float progress);
    // Takes ObjectRefs because the buttons may be destroyed between frames while it runs.
    engine::Routine OpenAnimation(engine::ObjectRef<InterpolationAnimator> opening,
                                  engine::ObjectRef<InterpolationAnimator> closing, float progress);
    void StopOpenAnimation();

    engine::ObjectRef<NewCarouselSlider> _slider;
    engine::Transform* _buttonContainer = nullptr;
    std::vector<CarouselButtonBehaviour*> _buttons;
    engine::RoutineHandle _routine;
    int _currentPageIndex = 0;
    // The neighbour last grown by a drag; a snap elsewhere shrinks it again.
    int _manualScrollPage = 0;
    // Set by a snap; cleared by a drag or when the open animation ends.
    bool _snappingToPage = false;
    engine::Subscription _manualScroll;
    engine::Subscription _snapping;
    engine::Subscription _opening;
};
