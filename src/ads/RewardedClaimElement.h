#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"

class RewardedAdTrigger;

// A button element that pays with a rewarded video: one request at a time; a failed or aborted video
// leaves it usable again.
class RewardedClaimElement : public engine::Component {
public:
    RewardedClaimElement();
    ~RewardedClaimElement() override;

    // Set with the scene, with its reason text.
    void SetRewardAdTrigger(std::unique_ptr<RewardedAdTrigger> trigger);
    bool IsWaitingForAd() const { return _waitingForAd; }

protected:
    // Ends a request held after its video.
    using Release = std::function<void()>;

    // Runs the video; onWatched runs once it was watched. Ignored while a request runs.
    void RequestVideo(std::function<void()> onWatched);
    // As RequestVideo, but a watched video keeps the request running until onWatched's argument is
    // called.
    void RequestVideoHeld(std::function<void(Release)> onWatched);
    // After each request, watched or not.
    virtual void OnAdWaitEnded() {}
    void OnDestroy() override;

private:
    void EndAdWait();

    std::unique_ptr<RewardedAdTrigger> _rewardAdTrigger;
    bool _waitingForAd = false;
};
