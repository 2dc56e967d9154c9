#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "navigation/DragMode.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class ScrollRect;
}  // namespace ui
}  // namespace engine

// On an inner scroll list of a page: once a drag's direction is decided, drags in the forwarded
// direction go to the receiver (the carousel) while the list itself stands still.
class ExternalDragNotifier : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    // Set with the scene, before the notifier wakes.
    struct SceneValues {
        engine::GameObject* target = nullptr;
        // The pointer trigger switched off while a drag is forwarded.
        engine::Component* trigger = nullptr;
        engine::ui::Button* button = nullptr;
        DragMode mode = DragMode::Horizontal;
        engine::ui::ScrollRect* selfScroller = nullptr;
    };
    void SetSceneValues(SceneValues values);

    engine::GameObject* Receiver() const { return _receiver.Get(); }
    // Kept only when the object handles begin drag, drag and end drag.
    void SetReceiver(engine::GameObject* receiver);

    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);

    // Checks the target set with the scene: it must handle all three drag events.
    void OnTargetChanged();

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    template <typename Handler>
    static Handler* HandlerOf(engine::GameObject* object);

    engine::ObjectRef<engine::GameObject> _target;
    engine::Component* _trigger = nullptr;
    engine::ui::Button* _button = nullptr;
    DragMode _mode = DragMode::Horizontal;
    engine::ui::ScrollRect* _selfScroller = nullptr;
    engine::ObjectRef<engine::GameObject> _receiver;
    float _cachedPosition = 0.0f;
    bool _scrollingHorizontal = false;
    bool _scrollingVertical = false;
    glm::vec2 _initialInput{0.0f};
    engine::ui::IBeginDragHandler* _beginDragHandler = nullptr;
    engine::ui::IDragHandler* _dragHandler = nullptr;
    engine::ui::IEndDragHandler* _endDragHandler = nullptr;
};
