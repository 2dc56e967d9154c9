#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// A list of content types, as the popup manager's allow lists and no-duplicate list hold them.
struct ListContainer {
    ListContainer() = default;
    ListContainer(std::initializer_list<std::string> list) : List(list) {}
    explicit ListContainer(std::vector<std::string> list) : List(std::move(list)) {}

    std::vector<std::string> List;
};
