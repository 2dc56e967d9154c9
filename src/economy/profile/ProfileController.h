#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Component.h"

class NewPlayerAccountPopupParams;
class SettingsParams;

// The profile entry point: opens the settings and new-account popups and saves what they edit.
class ProfileController : public engine::Component {
public:
    // Set with the scene: the privacy policy the settings popup links to.
    void SetPolicyUrl(std::string policyUrl) { _policyUrl = std::move(policyUrl); }
    const std::string& PolicyUrl() const { return _policyUrl; }

    // Both queue their popup like any popup once the game's data has loaded; nothing before.
    void OpenSettingsPopup();
    void OpenNewPlayerAccountPopup();
    // An empty name keeps the stored one; the picture is saved in any case.
    void SaveProfileInformation(const std::string& username, int pictureIndex);

protected:
    void Awake() override;

private:
    void Initialize();

    std::string _policyUrl;
    std::shared_ptr<SettingsParams> _settingsParams;
    std::shared_ptr<NewPlayerAccountPopupParams> _newPlayerParams;
};
