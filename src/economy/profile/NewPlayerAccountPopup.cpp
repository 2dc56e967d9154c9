/*
 * Lets a new player edit the profile and confirm it. Opening with matching parameters keeps them
 * and connects the fields; closing then saves the profile, redraws the leaderboard page and drops
 * the listeners before the base closes.
 */
#include "economy/profile/NewPlayerAccountPopup.h"

#include <utility>

#include "economy/profile/NewPlayerAccountPopupParams.h"
#include "engine/ui/Button.h"
#include "gamedata/PlayerData.h"

void NewPlayerAccountPopup::SetSceneValues(SceneValues values) {
    _confirmButton = values.confirmButton;
    _refreshLeaderboardPage = std::move(values.refreshLeaderboardPage);
}

void NewPlayerAccountPopup::Open(std::shared_ptr<PopupParams> params) {
    if (auto account = std::dynamic_pointer_cast<NewPlayerAccountPopupParams>(params)) {
        _params = std::move(account);
        ShowProfile(_params->controller.Get());
        // Must come before the confirm button's Listen, because it clears the whole listener list.
        // The empty callback means that ending a name edit does not yet count as choosing a name.
        ListenToProfile({});
        Listen(_confirmButton.Get(), [this] { Confirm(); });
    }
    PopupView::Open(std::move(params));
}

void NewPlayerAccountPopup::Confirm() {
    PlayerData::SetChangedProfileNameOnce(true);
    ClosePopup();
}

void NewPlayerAccountPopup::Close() {
    if (_params) {
        SaveProfile();
        if (_refreshLeaderboardPage) _refreshLeaderboardPage();
    }
    RemoveListeners();
    PopupView::Close();
}
