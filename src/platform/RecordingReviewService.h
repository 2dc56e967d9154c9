#pragma once

#include <optional>
#include <vector>

#include "platform/ReviewService.h"

namespace platform {

// A review service for tests: it keeps every request's answer callback until the test answers it.
class RecordingReviewService final : public ReviewService {
public:
    std::vector<InfoAnswer> infoRequests;
    std::vector<ReviewInfo> launchedFlows;
    std::vector<FlowAnswer> flowRequests;

    void RequestReviewInfo(InfoAnswer answer) override { infoRequests.push_back(std::move(answer)); }
    void LaunchReviewFlow(const ReviewInfo& info, FlowAnswer answer) override {
        launchedFlows.push_back(info);
        flowRequests.push_back(std::move(answer));
    }

    // Answers the oldest open request of each kind.
    void AnswerInfo(std::optional<ReviewInfo> info, ReviewErrorCode error = ReviewErrorCode::NoError) {
        InfoAnswer answer = std::move(infoRequests.front());
        infoRequests.erase(infoRequests.begin());
        answer(std::move(info), error);
    }
    void AnswerFlow(ReviewErrorCode error = ReviewErrorCode::NoError) {
        FlowAnswer answer = std::move(flowRequests.front());
        flowRequests.erase(flowRequests.begin());
        answer(error);
    }
};

}  // namespace platform
