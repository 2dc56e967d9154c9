/*
 * Lists how an ad show can end and gives each outcome a fixed text.
 */
#pragma once

#include <cstdint>

// How an ad show ended for the player.
enum class AdUserResult : std::int32_t {
    Watched = 0,
    Aborted = 1,
    NotAvailable = 2,
    Error = 3,
};

inline const char* AdUserResultName(AdUserResult result) {
    switch (result) {
        case AdUserResult::Watched:
            return "Watched";
        case AdUserResult::Aborted:
            return "Aborted";
        case AdUserResult::NotAvailable:
            return "NotAvailable";
        case AdUserResult::Error:
            break;
    }
    // Error and values outside the enum both end here, so a string is returned for either.
    return "Error";
}
