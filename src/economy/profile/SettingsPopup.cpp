/*
 * Shows the player's settings, applies the vibration switch at once and saves the profile on
 * closing. Open keeps the parameters, fills the view and then adds the listeners; Close saves,
 * removes them and closes the base view. Parameters of another kind skip this setup, though those
 * held from an earlier opening still make Close save.
 */
#include "economy/profile/SettingsPopup.h"

#include <utility>
#include <vector>

#include "economy/profile/SettingsParams.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "platform/UrlOpener.h"

void SettingsPopup::SetSceneValues(SceneValues values) {
    _vibrationToggle = values.vibrationToggle;
    _vibrationImages = std::move(values.vibrationImages);
    _privacyContainer = values.privacyContainer;
    _privacyButton = values.privacyButton;
}

void SettingsPopup::Open(std::shared_ptr<PopupParams> params) {
    if (auto settings = std::dynamic_pointer_cast<SettingsParams>(params)) {
        _params = std::move(settings);
        if (_privacyContainer) _privacyContainer->SetActive(GameConfig::Instance().ShopEnabled);
        ShowProfile(_params->controller.Get());
        if (_vibrationToggle) {
            const std::vector<engine::ui::Image*> images =
                _vibrationToggle->gameObject().GetComponentsInChildren<engine::ui::Image>(true);
            // Takes the second image found, so adding or reordering images under the toggle can
            // change which one is redrawn; with fewer than two, no state is shown.
            _vibrationToggleImage = images.size() > 1 ? images[1] : nullptr;
        }
        ShowVibration(PlayerData::Instance().Vibration());
        // Must precede the two Listen calls below, since it clears the listener list they add to.
        ListenToProfile([] { PlayerData::SetChangedProfileNameOnce(true); });
        Listen(_vibrationToggle.Get(), [this] { ToggleVibration(); });
        Listen(_privacyButton.Get(), [this] { OpenPrivacyPolicy(); });
    }
    PopupView::Open(std::move(params));
}

void SettingsPopup::Close() {
    if (_params) SaveProfile();
    RemoveListeners();
    PopupView::Close();
}

void SettingsPopup::ToggleVibration() {
    PlayerData& data = PlayerData::Instance();
    data.SetVibration(!data.Vibration());
    // Reads the value back, so the picture shows what the player data now holds.
    ShowVibration(data.Vibration());
}

void SettingsPopup::ShowVibration(bool on) {
    if (_vibrationToggleImage) _vibrationToggleImage->SetSprite(_vibrationImages[on ? 1 : 0]);
}

void SettingsPopup::OpenPrivacyPolicy() const {
    if (_params) platform::UrlOpener::Open(_params->privacyUrl);
}
