/*
 * Mirrors the simulated network's state onto scene objects by asking it afresh each LateUpdate, so
 * no state is kept here that could go stale. The skip button only tells the network to skip; the
 * placeholder disappears when a later LateUpdate finds no ad showing.
 */
#include "ads/SimulatedAdView.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace {

platform::SimulatedAdNetwork* Simulated() {
    return dynamic_cast<platform::SimulatedAdNetwork*>(&platform::AdNetwork::Current());
}

}  // namespace

void SimulatedAdView::Start() {
    if (engine::ui::Button* skip = SkipButton.Get()) {
        _skipClicked = engine::Subscription(skip->OnClick, [] {
            if (platform::SimulatedAdNetwork* network = Simulated()) network->Skip();
        });
    }
}

void SimulatedAdView::LateUpdate() {
    platform::SimulatedAdNetwork* network = Simulated();
    const bool showing = network && network->Showing() != platform::SimulatedAdNetwork::ShownAd::None;
    SetActive(BannerStrip, network && network->IsBannerDisplayed() && !showing);
    SetActive(FullScreenAd, showing);
    if (!showing) return;
    if (engine::ui::Text* text = CountdownText.Get()) {
        const bool rewarded = network->Showing() == platform::SimulatedAdNetwork::ShownAd::RewardedVideo;
        // Rounding up keeps the count at 1 until the time is used up: 4.2 seconds left shows 5,
        // 0.3 shows 1.
        const int seconds = static_cast<int>(std::ceil(network->RemainingSeconds()));
        text->SetText(std::string(rewarded ? "Rewarded video" : "Advertisement") + "\n" +
                      std::to_string(seconds));
    }
}

void SimulatedAdView::SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    // Acts only on a change, and skips a reference that is not set.
    if (engine::GameObject* target = object.Get(); target && target->ActiveSelf() != active)
        target->SetActive(active);
}
