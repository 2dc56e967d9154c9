#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// What a finished request got: the HTTP status (0 when the transfer failed or was refused), the body
// and, on a failure, what went wrong.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
};

// Log lines show at most this much of an answer body.
inline constexpr std::size_t LoggedBodyBytes = 512;

// An answer body for a log line: whole when short, else its start and its length.
std::string BodyForLog(std::string_view body);

}  // namespace platform
