/*
 * Forwards each identity query to the platform layer's device info; nothing is cached or altered
 * on the way.
 */
#include "services/DeviceUtility.h"

#include "platform/DeviceInfo.h"

std::string DeviceUtility::GetDeviceOs() {
    return platform::DeviceInfo::OperatingSystem();
}

std::string DeviceUtility::GetDeviceModel() {
    return platform::DeviceInfo::Model();
}

std::string DeviceUtility::GetDeviceUniqueId() {
    return platform::DeviceInfo::InstallId();
}
