#pragma once

#include "economy/notices/NoticeOverlay.h"

// Tells the player that there is no internet connection; its texts and picture are set with the screen.
class NoInternetConnectionOverlay : public NoticeOverlay {};
