/*
 * Builds the parameters of both popups once, after the game's data has loaded, and registers the
 * same objects at every opening. It also passes edited profiles to the installed store. Until
 * Initialize has run the parameters are null, which is what makes the opening methods do nothing.
 */
#include "economy/profile/ProfileController.h"

#include "economy/profile/IProfileStore.h"
#include "economy/profile/NewPlayerAccountPopupParams.h"
#include "economy/profile/SettingsParams.h"
#include "gameplay/GameController.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

void ProfileController::Awake() {
    GameController::DoAfterDataLoaded(*this, [this] { Initialize(); });
}

void ProfileController::Initialize() {
    // The policy address is copied here, so one set later does not reach the settings popup.
    _settingsParams = std::make_shared<SettingsParams>(this, _policyUrl);
    _newPlayerParams = std::make_shared<NewPlayerAccountPopupParams>(this);
}

void ProfileController::OpenSettingsPopup() {
    PopupManager* popups = Nav::Popup();
    if (popups && _settingsParams) popups->Register(_settingsParams);
}

void ProfileController::OpenNewPlayerAccountPopup() {
    PopupManager* popups = Nav::Popup();
    if (popups && _newPlayerParams) popups->Register(_newPlayerParams);
}

void ProfileController::SaveProfileInformation(const std::string& username, int pictureIndex) {
    IProfileStore* store = IProfileStore::Current();
    if (!store) return;
    if (!username.empty()) store->SetPlayerName(username);
    store->SetProfilePicture(pictureIndex);
}
