/*
 * Reports opening and closing at the call itself; the two flags swallow a repeated report until
 * the next opening.
 */
#include "economy/notices/NoticeOverlay.h"

#include <utility>

void NoticeOverlay::Open(std::shared_ptr<::OverlayParams> params) {
    // Reset before the base opens, since the base may report during that call.
    _openedReported = false;
    _closedReported = false;
    OverlayView::Open(std::move(params));
    OnOpened();
}

void NoticeOverlay::Close() {
    OverlayView::Close();
    OnClosed();
}

void NoticeOverlay::OnOpened() {
    if (std::exchange(_openedReported, true)) return;
    OverlayView::OnOpened();
}

void NoticeOverlay::OnClosed() {
    if (std::exchange(_closedReported, true)) return;
    OverlayView::OnClosed();
}
