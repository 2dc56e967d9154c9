/*
 * Passes the three stages of a drag on to two receivers, each held by a reference and skipped when
 * it is gone. The order within a stage matters, because both work on the same scroll position.
 */
#include "navigation/NewSliderSurfaceElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "navigation/NewCarouselSlider.h"

void NewSliderSurfaceElement::SetSceneValues(NewCarouselSlider* slider, engine::ui::ScrollRect* scroller) {
    _slider = slider;
    _scroller = scroller;
}

void NewSliderSurfaceElement::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    // The slider stops a running snap before the scroll view begins its own drag.
    if (NewCarouselSlider* slider = _slider.Get()) slider->BeginDrag(eventData);
    if (engine::ui::ScrollRect* scroller = _scroller.Get()) scroller->OnBeginDrag(eventData);
}

void NewSliderSurfaceElement::OnDrag(engine::ui::PointerEventData& eventData) {
    // The slider reads the scroll position before the scroll view handles this event, so
    // ManualScroll reports the offset reached by then.
    if (NewCarouselSlider* slider = _slider.Get()) slider->OnDrag(eventData);
    if (engine::ui::ScrollRect* scroller = _scroller.Get()) scroller->OnDrag(eventData);
}

void NewSliderSurfaceElement::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (NewCarouselSlider* slider = _slider.Get()) slider->DragEnd(eventData);
    if (engine::ui::ScrollRect* scroller = _scroller.Get()) scroller->OnEndDrag(eventData);
}
