#pragma once

#include <functional>
#include <string>

// One button of a prompt: its caption and what it does.
struct ButtonModel {
    std::string Text;
    std::function<void()> Callback;
};
