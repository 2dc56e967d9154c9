#include "economy/rewards/KorRewardPopup.h"

#include "engine/Log.h"

void KorRewardPopup::Open(std::shared_ptr<PopupParams> params) {
    PopupView::Open(params);
    if (auto reward = std::dynamic_pointer_cast<KorRewardPopupParams>(params)) {
        InitializePopup(reward);
        return;
    }
    // Nothing to show or claim: the base texts alone.
    engine::Log::Error("KorRewardPopup needs the parameters of a reward, not those of " + ContentType);
}
