#pragma once

#include <string>
#include <typeinfo>

// A value asked for or given as a type that the receiver does not hold.
class InvalidCastException : public std::bad_cast {
public:
    InvalidCastException() = default;
    explicit InvalidCastException(std::string message) : _message(std::move(message)) {}

    const char* what() const noexcept override;

private:
    std::string _message;
};
