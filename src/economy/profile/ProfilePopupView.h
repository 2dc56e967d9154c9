#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "navigation/PopupView.h"

class ProfileController;
namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class InputField;
}  // namespace ui
}  // namespace engine

// What the two profile popups share: the block with the avatar, its two cycling buttons and the
// name field, and the listeners the popup adds as it opens and removes as it closes.
class ProfilePopupView : public PopupView {
public:
    // Set with the scene. Without sprites the popup shows the leaderboards' avatars.
    struct ProfileValues {
        engine::GameObject* profileDataParent = nullptr;
        engine::ui::Image* profileImage = nullptr;
        engine::ui::Button* decrementButton = nullptr;
        engine::ui::Button* incrementButton = nullptr;
        engine::ui::InputField* nameInputField = nullptr;
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
    };
    void SetProfileValues(ProfileValues values);

    int CurrentProfileSpriteIndex() const { return _currentProfileSpriteIndex; }
    // Shows the next (+1) or previous (-1) avatar, wrapping at both ends; saves nothing.
    void ChangePictureShown(int direction);

protected:
    // Shows the block when leaderboards are on, with the stored avatar and name; the controller
    // saves what the popup edits.
    void ShowProfile(ProfileController* controller);
    // The avatar buttons and the name field get one listener each, however often the popup opens.
    // Finishing a name edit saves the profile, then runs afterNameSaved.
    void ListenToProfile(std::function<void()> afterNameSaved);
    // Adds one more button's listener.
    void Listen(engine::ui::Button* button, std::function<void()> onClick);
    void RemoveListeners();
    // The name field's text (an empty one keeps the stored name) and the avatar shown.
    void SaveProfile() const;

private:
    void ShowSprite();
    void Save(const std::string& username) const;

    engine::ObjectRef<ProfileController> _controller;
    engine::ObjectRef<engine::GameObject> _profileDataParent;
    engine::ObjectRef<engine::ui::Image> _profileImage;
    engine::ObjectRef<engine::ui::Button> _decrementButton;
    engine::ObjectRef<engine::ui::Button> _incrementButton;
    engine::ObjectRef<engine::ui::InputField> _nameInputField;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    int _currentProfileSpriteIndex = 0;
    std::vector<engine::Subscription> _listeners;
};
