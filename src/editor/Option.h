#pragma once

#include <functional>
#include <string>

// One entry of a context menu.
struct Option {
    std::string Text;
    std::function<void()> ClickAction;
};
