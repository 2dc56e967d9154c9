/*
 * Runs the inherited step first in both directions, then sends the report without waiting for the
 * animation.
 */
#include "navigation/LoadingOverlay.h"

#include <utility>

void LoadingOverlay::Open(std::shared_ptr<::OverlayParams> params) {
    ContentBase::Open(std::move(params));
    OnOpened();
}

void LoadingOverlay::Close() {
    OverlayView::Close();
    OnClosed();
}
