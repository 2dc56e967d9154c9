/*
 * Queues the new-account popup by its type name, if a popup manager exists.
 */
#include "economy/ProfileController.h"

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

void ProfileController::OpenNewPlayerAccountPopup() {
    if (PopupManager* popups = Nav::Popup()) popups->Register(NewPlayerAccountPopupType);
}
