/*
 * Falls back to the standard bad_cast text when no message was given.
 */
#include "core/InvalidCastException.h"

const char* InvalidCastException::what() const noexcept {
    return _message.empty() ? std::bad_cast::what() : _message.c_str();
}
