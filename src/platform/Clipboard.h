#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system clipboard while SDL video runs; a text of the process's own otherwise (headless runs).
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
};

}  // namespace platform
