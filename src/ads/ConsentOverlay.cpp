/*
 * Puts the privacy link for the running platform into the consent text on opening, passes on
 * acceptance from the OK button, and opens the link when a click lands on it.
 */
#include "ads/ConsentOverlay.h"

#include "ads/OstAdController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "platform/AppInfo.h"
#include "platform/UrlOpener.h"

std::string ConsentOverlay::DescriptionWith(const std::string& link) {
    return "Your privacy is our concern.\nWe intend to provide\ntransparency and ensure \nuser privacy. "
           "Please learn "
           "more about how we process the data\nthat can be obtained about you\nor your device. By "
           "continuing\nyou "
           "confirm that you acknowledge and accept our <U><link=\"" +
           link + "\">privacy policy</link></U>.";
}

void ConsentOverlay::OnOpened() {
    OverlayView::OnOpened();
    // The link must be chosen before the text is built from it. Every platform other than Android,
    // the editor included, gets the iOS link.
    _selectedLink = platform::AppInfo::IsAndroid() ? AndroidPrivacyPolicyLink : IosPrivacyPolicyLink;
    if (engine::ui::Text* text = LinkText.Get()) text->SetText(DescriptionWith(_selectedLink));
}

void ConsentOverlay::OnOkButtonClicked() {
    // The overlay closes even when no controller exists; then no answer is passed on.
    if (OstAdController* controller = OstAdController::Instance()) controller->SetContent(true);
    Close();
}

void ConsentOverlay::OnPointerClick(engine::ui::PointerEventData& eventData) {
    engine::ui::Text* text = LinkText.Get();
    if (!text) return;
    if (const std::optional<std::string> link = text->LinkAt(eventData.position))
        platform::UrlOpener::Open(*link);
}
