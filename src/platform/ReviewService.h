#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ReviewErrorCode { NoError, ServiceUnavailable, NotInstalledFromStore, Unknown };

// What the store hands out for one review flow.
struct ReviewInfo {
    std::string id;
};

// The app store's in-app review service. Both operations answer through their callback, later or
// at once. Until one is installed the desktop one (which opens nothing) is used.
class ReviewService {
public:
    // The information, or none with an error code.
    using InfoAnswer = std::function<void(std::optional<ReviewInfo> info, ReviewErrorCode error)>;
    using FlowAnswer = std::function<void(ReviewErrorCode error)>;

    virtual ~ReviewService() = default;

    // Makes a service current; null puts back a desktop one that opens nothing.
    static void Install(std::unique_ptr<ReviewService> service);
    static ReviewService& Current();
    static std::string_view ErrorName(ReviewErrorCode error);

    virtual void RequestReviewInfo(InfoAnswer answer) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, FlowAnswer answer) = 0;
};

}  // namespace platform
