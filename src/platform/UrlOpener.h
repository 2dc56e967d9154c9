#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Opens web links in the user's browser. Only plain http and https URLs are passed on.
class UrlOpener {
public:
    // Does the opening; the default hands the URL to SDL.
    using Hook = std::function<bool(const std::string& url)>;

    static bool Open(std::string_view url);
    static bool IsAllowed(std::string_view url);

    // Returns the previous hook; an empty hook puts back the default.
    static Hook SetHook(Hook hook);
};

}  // namespace platform
