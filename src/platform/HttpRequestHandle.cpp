/*
 * Guards the shared state: a response still being filled is hidden behind an empty one.
 */
#include "platform/HttpRequestHandle.h"

namespace platform {

const HttpResponse& HttpRequestHandle::Response() const {
    static const HttpResponse kNone;
    return IsDone() ? _state->response : kNone;
}

}  // namespace platform
