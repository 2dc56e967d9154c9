#pragma once

#include <functional>
#include <string>

#include "platform/ReviewService.h"

namespace platform {

// The desktop has no in-app review: the flow opens the store page in the browser (through
// UrlOpener) when there is one, else does nothing. Both answers come at once and without error.
class DesktopReviewService final : public ReviewService {
public:
    // Asked at each flow, as the store page may be known only later; empty opens nothing.
    using StorePageUrl = std::function<std::string()>;

    explicit DesktopReviewService(StorePageUrl storePageUrl = {}) : _storePageUrl(std::move(storePageUrl)) {}

    void RequestReviewInfo(InfoAnswer answer) override;
    void LaunchReviewFlow(const ReviewInfo& info, FlowAnswer answer) override;

private:
    StorePageUrl _storePageUrl;
};

}  // namespace platform
