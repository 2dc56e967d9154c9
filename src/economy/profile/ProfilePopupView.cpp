/*
 * Shows and edits the avatar and name that the profile popups share. ShowProfile loads the stored
 * values into the view, ListenToProfile connects the controls, and saving passes the name and
 * avatar index to the controller. Cycling changes only the index held here, so a new choice
 * reaches the store with the next save.
 */
#include "economy/profile/ProfilePopupView.h"

#include <utility>

#include "economy/profile/IProfileStore.h"
#include "economy/profile/ProfileController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "gamedata/LeaderboardConfig.h"

void ProfilePopupView::SetProfileValues(ProfileValues values) {
    _profileDataParent = values.profileDataParent;
    _profileImage = values.profileImage;
    _decrementButton = values.decrementButton;
    _incrementButton = values.incrementButton;
    _nameInputField = values.nameInputField;
    _sprites = std::move(values.sprites);
}

void ProfilePopupView::ShowProfile(ProfileController* controller) {
    _controller = controller;
    if (_profileDataParent) _profileDataParent->SetActive(LeaderboardConfig::Instance().LeaderboardEnabled);
    const IProfileStore* store = IProfileStore::Current();
    // Sprites set with the scene take precedence; avatars fetched from the store are kept for
    // later openings.
    if (_sprites.empty() && store) _sprites = store->Avatars();
    _currentProfileSpriteIndex = store ? store->ProfilePicture() : 0;
    ShowSprite();
    if (_nameInputField) _nameInputField->SetTextWithoutNotify(store ? store->PlayerName() : "");
}

void ProfilePopupView::ChangePictureShown(int direction) {
    const int count = static_cast<int>(_sprites.size());
    if (count == 0) return;
    const int current = _currentProfileSpriteIndex;
    // With 4 avatars, +1 from index 3 gives 0 and -1 from index 0 gives 3. Stepping forward from
    // an index past the end also gives 0.
    if (direction >= 0)
        _currentProfileSpriteIndex = current >= count - 1 ? 0 : current + direction;
    else
        _currentProfileSpriteIndex = current <= 0 ? count - 1 : current + direction;
    ShowSprite();
}

void ProfilePopupView::ShowSprite() {
    const int index = _currentProfileSpriteIndex;
    // The stored index is not checked against the list when loaded, so one outside it leaves the
    // picture as it was.
    if (_profileImage && index >= 0 && index < static_cast<int>(_sprites.size()))
        _profileImage->SetSprite(_sprites[static_cast<std::size_t>(index)]);
}

void ProfilePopupView::ListenToProfile(std::function<void()> afterNameSaved) {
    // Clearing first keeps repeated openings from stacking listeners, so a popup must add its own
    // buttons after this call.
    RemoveListeners();
    Listen(_decrementButton.Get(), [this] { ChangePictureShown(-1); });
    Listen(_incrementButton.Get(), [this] { ChangePictureShown(1); });
    if (_nameInputField) {
        _listeners.emplace_back(
            _nameInputField->OnEndEdit,
            [this, afterNameSaved = std::move(afterNameSaved)](const std::string& username) {
                Save(username);
                if (afterNameSaved) afterNameSaved();
            });
    }
}

void ProfilePopupView::Listen(engine::ui::Button* button, std::function<void()> onClick) {
    if (button) _listeners.emplace_back(button->OnClick, std::move(onClick));
}

void ProfilePopupView::RemoveListeners() {
    _listeners.clear();
}

void ProfilePopupView::SaveProfile() const {
    // Without a name field the empty text leaves the stored name alone, while the avatar is still
    // saved.
    Save(_nameInputField ? _nameInputField->GetText() : "");
}

void ProfilePopupView::Save(const std::string& username) const {
    // Nothing is saved when the controller is null or gone.
    if (ProfileController* controller = _controller.Get())
        controller->SaveProfileInformation(username, _currentProfileSpriteIndex);
}
