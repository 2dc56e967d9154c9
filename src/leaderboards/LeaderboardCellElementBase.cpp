/*
 * Gives a list row access to its layout components and hands the three drag events on to the list
 * that owns it. The list is held through an ObjectRef, and each handler ignores the event when
 * that reference gives null, as it does before KeepScroller is called.
 */
#include "leaderboards/LeaderboardCellElementBase.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "leaderboards/LeaderboardScrollWrapper.h"

void LeaderboardCellElementBase::SetBackground(engine::ui::Image* background) {
    _background = background;
}

engine::ui::RectTransform* LeaderboardCellElementBase::RectTransform() const {
    return GetComponent<engine::ui::RectTransform>();
}

engine::ui::LayoutElement* LeaderboardCellElementBase::LayoutElement() const {
    return GetComponent<engine::ui::LayoutElement>();
}

void LeaderboardCellElementBase::KeepScroller(LeaderboardScrollWrapper& scroller) {
    // The first list stays for as long as the reference holds, so later fills with another list
    // change nothing.
    if (!_scrollerElement) _scrollerElement = &scroller;
}

void LeaderboardCellElementBase::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (LeaderboardScrollWrapper* scroller = _scrollerElement.Get()) scroller->OnCellViewBeginDrag(eventData);
}

void LeaderboardCellElementBase::OnDrag(engine::ui::PointerEventData& eventData) {
    if (LeaderboardScrollWrapper* scroller = _scrollerElement.Get()) scroller->OnCellViewDrag(eventData);
}

void LeaderboardCellElementBase::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (LeaderboardScrollWrapper* scroller = _scrollerElement.Get()) scroller->OnCellViewEndDrag(eventData);
}
