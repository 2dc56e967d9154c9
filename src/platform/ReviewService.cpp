/*
 * Holds the one current review service, starting with the desktop one and replacing it through
 * Install. The old service is destroyed on replacement, so references from Current() do not
 * outlive it.
 */
#include "platform/ReviewService.h"

#include "platform/DesktopReviewService.h"

namespace platform {
namespace {

std::unique_ptr<ReviewService>& Installed() {
    static std::unique_ptr<ReviewService> service = std::make_unique<DesktopReviewService>();
    return service;
}

}  // namespace

void ReviewService::Install(std::unique_ptr<ReviewService> service) {
    Installed() = service ? std::move(service) : std::make_unique<DesktopReviewService>();
}

ReviewService& ReviewService::Current() {
    return *Installed();
}

std::string_view ReviewService::ErrorName(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NotInstalledFromStore:
            return "NotInstalledFromStore";
        // Shares the final return with values outside the enumeration. Having no default case lets
        // a compiler warn when a new code is not named here.
        case ReviewErrorCode::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace platform
