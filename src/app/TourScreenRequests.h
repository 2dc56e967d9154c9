#pragma once

#include <string>

#include "app/ContentKind.h"

// How the picture tour asks for each popup and overlay: through the navigation, with what the screen
// needs to show (its params, or the game's own opener where the game fills them itself).
class TourScreenRequests {
public:
    // kind is Popup or Overlay.
    static void Open(ContentKind kind, const std::string& contentType);
};
