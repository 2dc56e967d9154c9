#pragma once

#include "economy/notices/NoticeOverlay.h"

// Tells the player that no video is ready to watch; its texts and picture are set with the screen.
class AdNotReadyOverlay : public NoticeOverlay {};
