/*
 * Puts version, identifier and platform back to their default values.
 */
#include "platform/AppInfo.h"

namespace platform {

void AppInfo::ResetToDefaults() {
    _version = kDefaultVersion;
    _identifier = kDefaultIdentifier;
    _platform = kDefaultPlatform;
}

}  // namespace platform
