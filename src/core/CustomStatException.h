#pragma once

#include <stdexcept>
#include <string_view>

// A range asked for as a type that is not one of the stats' numbers.
class CustomStatException : public std::runtime_error {
public:
    explicit CustomStatException(std::string_view typeName);
};
