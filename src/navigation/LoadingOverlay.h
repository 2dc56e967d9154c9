#pragma once

#include <memory>

#include "navigation/OverlayView.h"

// The loading indicator. It reports its opening and its closing at once (and again when the scale
// animation ends), so its manager frees the slot as soon as the close is asked for.
class LoadingOverlay : public OverlayView {
public:
    using OverlayView::Open;

    void Open(std::shared_ptr<::OverlayParams> params) override;
    void Close() override;
};
