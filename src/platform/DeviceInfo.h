#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Facts about the machine the game runs on, each replaceable for tests.
class DeviceInfo {
public:
    struct Overrides {
        std::optional<std::string> locale;  // a locale ("de_DE.UTF-8") or a bare code ("de")
        std::optional<std::string> model;
        std::optional<std::string> operatingSystem;
    };

    static constexpr const char* kInstallIdKey = "rbInstallId";

    // The system language by its English name ("German"); "English" when unknown.
    static std::string Language();
    // The ISO 639-1 code of Language() ("de").
    static std::string LanguageCode();
    static std::string Model();
    // "Linux 6.1.0-18-amd64".
    static std::string OperatingSystem();
    // A random id made on first use and kept in the preferences.
    static std::string InstallId();

    static void SetOverrides(Overrides overrides);

    // The known language code of a locale, "en" when unknown.
    static std::string LanguageCodeFromLocale(std::string_view locale);
    static std::string_view LanguageName(std::string_view code);
    // The product name in a DMI file, "Desktop" when missing or a placeholder.
    static std::string ModelFromFile(const std::filesystem::path& file);
};

}  // namespace platform
