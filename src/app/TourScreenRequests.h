#pragma once

#include <optional>
#include <string>

#include "app/ContentKind.h"

// How the picture tour asks for each popup and overlay: through the navigation, with what the screen
// needs to show (its params, or the game's own opener where the game fills them itself).
class TourScreenRequests {
public:
    // A second picture of a screen, after the tour has tapped one of its buttons.
    struct SecondLook {
        std::string button;
        // Added to the screen's picture name.
        std::string suffix;
    };

    // kind is Popup or Overlay.
    static void Open(ContentKind kind, const std::string& contentType);
    static std::optional<SecondLook> SecondLookAt(const std::string& contentType);
};
