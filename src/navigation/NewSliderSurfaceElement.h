#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollRect;
}

class NewCarouselSlider;

// The surface that drives the carousel: each drag event goes to the slider, then to the scroll view.
class NewSliderSurfaceElement : public engine::Component,
                                public engine::ui::IBeginDragHandler,
                                public engine::ui::IDragHandler,
                                public engine::ui::IEndDragHandler {
public:
    void SetSceneValues(NewCarouselSlider* slider, engine::ui::ScrollRect* scroller);

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

private:
    engine::ObjectRef<NewCarouselSlider> _slider;
    engine::ObjectRef<engine::ui::ScrollRect> _scroller;
};
