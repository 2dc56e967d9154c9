#pragma once

#include <stdexcept>
#include <string>

namespace server {

// A request the server refuses, with the HTTP status and "ServerReturnCode" of its answer. Every code
// is positive, so a client that repeats refused reports (code -1 only) drops these.
class RequestError : public std::runtime_error {
public:
    enum Code : int {
        ServerFault = -1,
        Malformed = 1,
        NotSigned = 2,
        UnknownGame = 3,
        UnknownPlayer = 4,
        UnknownEndpoint = 5,
        TooLarge = 6,
    };

    RequestError(Code code, const std::string& message) : std::runtime_error(message), _code(code) {}

    Code ReturnCode() const { return _code; }
    int HttpStatus() const { return HttpStatusOf(_code); }
    static int HttpStatusOf(Code code);
    // The code of an answer that the HTTP layer gave on its own.
    static Code CodeOfStatus(int httpStatus);

private:
    Code _code;
};

}  // namespace server
