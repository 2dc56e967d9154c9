#pragma once

#include <functional>
#include <string>

// One entry of the level selector: its name and what choosing it does.
struct LevelSelectorItemViewModel {
    std::string Name;
    std::function<void()> Selected;
};
