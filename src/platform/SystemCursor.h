#pragma once

namespace platform {

// The system's mouse pointer over the window. Headless runs only remember what was asked.
class SystemCursor {
public:
    static void SetVisible(bool visible);
    static bool IsVisible();
};

}  // namespace platform
