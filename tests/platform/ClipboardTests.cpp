/*
 * Checks both stores of the clipboard: a text kept in the process while SDL video is down, and the
 * system clipboard while it is up.
 */
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Clipboard.h"

namespace {

using platform::Clipboard;

TEST(PlatformClipboard, KeepsTextInProcessWithoutVideo) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Clipboard::SetText("copy: Grüße 🎱");
    EXPECT_EQ(Clipboard::GetText(), "copy: Grüße 🎱");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(PlatformClipboard, UsesTheSystemClipboardWhileVideoRuns) {
    Clipboard::SetText("local only");
    // The dummy driver needs no display; the hint must precede the initialisation that reads it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();

    Clipboard::SetText("to the system");
    char* seen = SDL_GetClipboardText();
    EXPECT_STREQ(seen, "to the system");
    // SDL allocates the returned text, and the caller has to free it.
    SDL_free(seen);
    SDL_SetClipboardText("from the system");
    EXPECT_EQ(Clipboard::GetText(), "from the system");

    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    // The in-process text was not overwritten by what was set while video ran.
    EXPECT_EQ(Clipboard::GetText(), "local only");
}

}  // namespace
