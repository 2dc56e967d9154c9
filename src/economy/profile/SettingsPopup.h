#pragma once

#include <array>
#include <memory>

#include "economy/profile/ProfilePopupView.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

class SettingsParams;

// The player's settings: the profile (name and avatar), the vibration switch and the privacy-policy
// link. Closing saves the profile; finishing a name edit saves it and counts as a chosen name.
class SettingsPopup : public ProfilePopupView {
public:
    // Set with the scene. The switch's state shows in the second image of the toggle and its
    // children: vibrationImages[0] off, [1] on.
    struct SceneValues {
        engine::ui::Button* vibrationToggle = nullptr;
        std::array<std::shared_ptr<const engine::Sprite>, 2> vibrationImages;
        engine::GameObject* privacyContainer = nullptr;
        engine::ui::Button* privacyButton = nullptr;
    };
    void SetSceneValues(SceneValues values);

    using PopupView::Open;
    // Other parameters only open the popup.
    void Open(std::shared_ptr<PopupParams> params) override;
    void Close() override;

    void ToggleVibration();
    void OpenPrivacyPolicy() const;

private:
    void ShowVibration(bool on);

    engine::ObjectRef<engine::ui::Button> _vibrationToggle;
    std::array<std::shared_ptr<const engine::Sprite>, 2> _vibrationImages;
    engine::ObjectRef<engine::ui::Image> _vibrationToggleImage;
    engine::ObjectRef<engine::GameObject> _privacyContainer;
    engine::ObjectRef<engine::ui::Button> _privacyButton;
    std::shared_ptr<SettingsParams> _params;
};
