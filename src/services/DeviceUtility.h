#pragma once

#include <string>

// The device's identity as the game-manager client reports it.
class DeviceUtility {
public:
    static std::string GetDeviceOs();
    static std::string GetDeviceModel();
    // On the desktop: the installation's id (platform::DeviceInfo::InstallId).
    static std::string GetDeviceUniqueId();
};
