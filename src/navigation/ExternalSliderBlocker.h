#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

// Swallows the drags that start on it, so they reach neither the carousel nor any other parent.
class ExternalSliderBlocker : public engine::Component,
                              public engine::ui::IBeginDragHandler,
                              public engine::ui::IDragHandler,
                              public engine::ui::IEndDragHandler {
public:
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}
};
