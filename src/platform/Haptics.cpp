/*
 * Holds the process's one current haptics port, which is present from first use on.
 */
#include "platform/Haptics.h"

#include "platform/DesktopHaptics.h"

namespace platform {
namespace {

std::unique_ptr<Haptics>& Installed() {
    static std::unique_ptr<Haptics> haptics = std::make_unique<DesktopHaptics>();
    return haptics;
}

}  // namespace

void Haptics::Install(std::unique_ptr<Haptics> haptics) {
    // The former port is destroyed here, so a reference from Current must not be kept across an
    // Install.
    Installed() = haptics ? std::move(haptics) : std::make_unique<DesktopHaptics>();
}

Haptics& Haptics::Current() {
    return *Installed();
}

}  // namespace platform
