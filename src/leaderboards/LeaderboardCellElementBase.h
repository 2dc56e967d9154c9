#pragma once

#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RecyclingListCell.h"

namespace engine::ui {
class Image;
class LayoutElement;
class RectTransform;
}  // namespace engine::ui

class LeaderboardScrollWrapper;

// A row of a leaderboard list. Drags that start on it go to its list, so a row never holds a
// scroll back.
class LeaderboardCellElementBase : public engine::ui::RecyclingListCell,
                                   public engine::ui::IBeginDragHandler,
                                   public engine::ui::IDragHandler,
                                   public engine::ui::IEndDragHandler {
public:
    // Set with the scene.
    void SetBackground(engine::ui::Image* background);

    engine::ui::Image* Background() const { return _background.Get(); }
    engine::ui::RectTransform* RectTransform() const;
    engine::ui::LayoutElement* LayoutElement() const;
    // The list the row belongs to, known from its first fill.
    LeaderboardScrollWrapper* ScrollerElement() const { return _scrollerElement.Get(); }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void KeepScroller(LeaderboardScrollWrapper& scroller);

private:
    engine::ObjectRef<engine::ui::Image> _background;
    engine::ObjectRef<LeaderboardScrollWrapper> _scrollerElement;
};
