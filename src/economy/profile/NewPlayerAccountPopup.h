#pragma once

#include <functional>
#include <memory>

#include "economy/profile/ProfilePopupView.h"
#include "engine/Object.h"

class NewPlayerAccountPopupParams;

// Offered to a player who has not chosen a name: the profile (name and avatar) with a confirm
// button. Confirming counts as a chosen name; any close saves the profile and redraws the
// leaderboard page.
class NewPlayerAccountPopup : public ProfilePopupView {
public:
    // Set with the scene: the confirm button, and what redraws the leaderboard page.
    struct SceneValues {
        engine::ui::Button* confirmButton = nullptr;
        std::function<void()> refreshLeaderboardPage;
    };
    void SetSceneValues(SceneValues values);

    using PopupView::Open;
    // Other parameters only open the popup.
    void Open(std::shared_ptr<PopupParams> params) override;
    void Close() override;

    void Confirm();

private:
    engine::ObjectRef<engine::ui::Button> _confirmButton;
    std::function<void()> _refreshLeaderboardPage;
    std::shared_ptr<NewPlayerAccountPopupParams> _params;
};
