/*
 * Defines the consent states and their text names, which are used in logs and reported events.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The tracking-consent status.
enum class IDFAAuthorizationStatus : std::int32_t {
    // Lies outside the platform's own 0 to 3 range.
    NotNecessary = -1,
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

constexpr std::string_view IDFAAuthorizationStatusName(IDFAAuthorizationStatus status) {
    switch (status) {
        case IDFAAuthorizationStatus::NotNecessary:
            return "NotNecessary";
        case IDFAAuthorizationStatus::NotDetermined:
            return "NotDetermined";
        case IDFAAuthorizationStatus::Restricted:
            return "Restricted";
        case IDFAAuthorizationStatus::Denied:
            return "Denied";
        case IDFAAuthorizationStatus::Authorized:
            return "Authorized";
    }
    // Reached only by a value cast from an unlisted number, such as 7.
    return "NotNecessary";
}
