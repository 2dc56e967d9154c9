/*
 * Checks a web link and hands it to a replaceable hook, which by default calls SDL. Open runs
 * IsAllowed before the hook, whichever one is set, and returns the hook's own result.
 */
#include "platform/UrlOpener.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include <SDL.h>

#include "engine/Log.h"

namespace platform {
namespace {

bool OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning("Could not open URL " + url + ": " + SDL_GetError());
    return false;
}

UrlOpener::Hook& CurrentHook() {
    static UrlOpener::Hook hook = &OpenWithSdl;
    return hook;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Keeps a refused URL readable in the log whatever bytes it holds.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            // A newline becomes the four characters \x0a, which with the terminator take five of
            // the eight bytes.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) {
        schemeLength = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    if (url.size() == schemeLength) return false;
    for (unsigned char c : url) {
        // Refuses spaces and control characters anywhere in the URL; bytes from 0x80 up pass.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        engine::Log::Warning("Refused to open URL \"" + Printable(url) +
                             "\": only http and https links are opened");
        return false;
    }
    return CurrentHook()(std::string(url));
}

UrlOpener::Hook UrlOpener::SetHook(Hook hook) {
    // Calling an empty std::function throws, so Open relies on a hook always being set.
    if (!hook) hook = &OpenWithSdl;
    return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace platform
