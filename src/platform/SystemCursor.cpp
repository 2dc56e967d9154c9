/*
 * Keeps the last requested visibility, initially true, and passes it to SDL only while its video
 * subsystem runs.
 */
#include "platform/SystemCursor.h"

#include <SDL.h>

namespace platform {
namespace {

bool visible = true;

}  // namespace

void SystemCursor::SetVisible(bool show) {
    visible = show;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool SystemCursor::IsVisible() {
    return visible;
}

}  // namespace platform
