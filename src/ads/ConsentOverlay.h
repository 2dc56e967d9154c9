#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "navigation/OverlayView.h"

namespace engine::ui {
class Text;
}

// Asks the player to accept the privacy policy before any ad loads; the policy's words are a link.
class ConsentOverlay : public OverlayView, public engine::ui::IPointerClickHandler {
public:
    // Set with the scene.
    engine::ObjectRef<engine::ui::Text> LinkText;
    std::string IosPrivacyPolicyLink;
    std::string AndroidPrivacyPolicyLink;

    const std::string& SelectedLink() const { return _selectedLink; }
    // The consent description with the selected link.
    static std::string DescriptionWith(const std::string& link);

    void OnOkButtonClicked();
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    void OnOpened() override;

private:
    std::string _selectedLink;
};
