#pragma once

#include <memory>

#include "navigation/OverlayView.h"

// An overlay that reports its opening and its closing as soon as they are asked for, once each;
// the scale animation still plays.
class NoticeOverlay : public OverlayView {
public:
    using OverlayView::Open;
    void Open(std::shared_ptr<::OverlayParams> params) override;
    void Close() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    bool _openedReported = false;
    bool _closedReported = false;
};
