/*
 * Reads and writes text through SDL or a process-local string, choosing anew at each call, so text
 * stored before video starts is not carried over.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool UsesSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::GetText() {
    if (!UsesSystemClipboard()) return LocalText();
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the returned text, so it is copied first and then freed here.
    SDL_free(text);
    return result;
}

void Clipboard::SetText(std::string_view text) {
    if (!UsesSystemClipboard()) {
        LocalText() = text;
        return;
    }
    // SDL needs a terminating null, which a string_view does not promise, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        engine::Log::Warning(std::string("Could not set the clipboard text: ") + SDL_GetError());
    }
}

}  // namespace platform
