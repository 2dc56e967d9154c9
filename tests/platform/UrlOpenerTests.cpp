/*
 * Checks which strings the URL opener hands on and which it turns away. The fixture swaps the
 * opener's hook for a lambda that stores the URL and answers with _hookResult, so a test sees both
 * what reached the hook and what Open made of the answer. The hook is shared by the whole process,
 * so TearDown puts the earlier one back.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/UrlOpener.h"
#include "support/LogCapture.h"

namespace {

using engine::LogChannel;
using platform::UrlOpener;

// Records what would be opened, so no browser starts.
class PlatformUrlOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // SetHook returns the hook it replaces. The lambda captures this, so it must not stay
        // installed after the fixture is gone.
        _previous = UrlOpener::SetHook([this](const std::string& url) {
            _opened.push_back(url);
            return _hookResult;
        });
    }
    void TearDown() override { UrlOpener::SetHook(std::move(_previous)); }

    std::vector<std::string> _opened;
    bool _hookResult = true;
    UrlOpener::Hook _previous;
};

TEST_F(PlatformUrlOpener, PassesWebLinksOnUnchanged) {
    const std::vector<std::string> urls = {
        "https://example.com/path?q=1&r=%20two#top",
        "http://example.com",
        "HTTPS://Example.com/Mixed",
        "hTtP://127.0.0.1:8080/",
        "https://例え.jp/ページ",
    };
    for (const auto& url : urls) EXPECT_TRUE(UrlOpener::Open(url)) << url;
    EXPECT_EQ(_opened, urls);
}

TEST_F(PlatformUrlOpener, RefusesEverythingElseWithAWarning) {
    // The cases cover a missing scheme, other schemes, nothing after the slashes, and spaces or
    // control characters. The explicit length of 25 keeps the embedded null and the four letters
    // after it; without it the string would end at the null.
    const std::string refused[] = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "https://",
        "https:/example.com",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\n--help",
        "https://example.com/\ttab",
        "https://example.com/\x7f",
        std::string("https://example.com/\0evil", 25),
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        // Built inside the loop so that each URL has to produce its own warning.
        test::LogCapture log;
        EXPECT_FALSE(UrlOpener::Open(url));
        EXPECT_TRUE(log.Contains(LogChannel::Warning, "Refused to open URL"));
    }
    EXPECT_TRUE(_opened.empty());
}

TEST_F(PlatformUrlOpener, ReportsWhenTheOpenerFails) {
    _hookResult = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_THAT(_opened, ::testing::ElementsAre("https://example.com"));
}

TEST_F(PlatformUrlOpener, AnEmptyHookPutsBackTheDefault) {
    UrlOpener::SetHook({});
    // This second call returns the hook in force after the empty one was set, which shows that a
    // callable default took its place.
    EXPECT_TRUE(static_cast<bool>(UrlOpener::SetHook([](const std::string&) { return true; })));
}

}  // namespace
