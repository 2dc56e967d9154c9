#pragma once

#include <string>

namespace platform {

// What a finished request got: the HTTP status (0 when the transfer failed or was refused), the body
// and, on a failure, what went wrong.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace platform
