/*
 * Answers both review steps before the call returns, so a caller needs no waiting state. The
 * information step hands out a fixed token that the flow step ignores.
 */
#include "platform/DesktopReviewService.h"

#include "engine/Log.h"
#include "platform/UrlOpener.h"

namespace platform {

void DesktopReviewService::RequestReviewInfo(InfoAnswer answer) {
    engine::Log::Info("Review service: review information requested");
    answer(ReviewInfo{"desktop"}, ReviewErrorCode::NoError);
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo&, FlowAnswer answer) {
    // A missing provider counts the same as an empty address: nothing is opened.
    const std::string url = _storePageUrl ? _storePageUrl() : std::string();
    engine::Log::Info(url.empty() ? std::string("Review service: no store page to open")
                                  : "Review service: opening the store page " + url);
    if (!url.empty()) UrlOpener::Open(url);
    answer(ReviewErrorCode::NoError);
}

}  // namespace platform
