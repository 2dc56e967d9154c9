/*
 * Maps refusal codes to HTTP statuses and back; the way back is coarser, because several codes or
 * statuses share one value.
 */
#include "server/RequestError.h"

namespace server {

int RequestError::HttpStatusOf(Code code) {
    switch (code) {
        case Malformed:
            return 400;
        case NotSigned:
            return 401;
        case UnknownGame:
            return 403;
        // Both answer 404, so CodeOfStatus cannot tell them apart and turns 404 into
        // UnknownEndpoint.
        case UnknownPlayer:
        case UnknownEndpoint:
            return 404;
        case TooLarge:
            return 413;
        case ServerFault:
            // Leaves the switch to share the 500 with values outside the enum.
            break;
    }
    return 500;
}

RequestError::Code RequestError::CodeOfStatus(int httpStatus) {
    switch (httpStatus) {
        case 400:
            return Malformed;
        case 401:
            return NotSigned;
        case 403:
            return UnknownGame;
        case 404:
        case 405:
            return UnknownEndpoint;
        case 413:
            return TooLarge;
        default:
            return ServerFault;
    }
}

}  // namespace server
