/*
 * Gathers facts from environment variables, a system file, uname and the preferences. Language,
 * model and operating system look at the process-wide overrides first and ask the system when none
 * is set. The display language goes through two steps: a locale is cut down to a known code, then
 * the code is looked up in the same table, so both agree. The install id has no override and comes
 * from the preferences.
 */
#include "platform/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

#include <sys/utsname.h>

#include "platform/Preferences.h"

namespace platform {
namespace {

// A code missing here is reported as English. Norwegian is listed under three codes, since a
// locale may use any of them.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

constexpr std::string_view kDefaultModel = "Desktop";
constexpr std::string_view kPlaceholderModels[] = {"To Be Filled By O.E.M.", "System Product Name",
                                                   "Default string"};

// A static inside the function is built on first use, so it is ready even for calls made during
// static initialisation.
DeviceInfo::Overrides& CurrentOverrides() {
    static DeviceInfo::Overrides overrides;
    return overrides;
}

// The locale that decides message language, by POSIX precedence.
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8"
        // the result is the German locale.
        if (value && *value) return value;
    }
    return {};
}

// The result is a view into the argument, which must outlive it. For "  X1\n" first is 2 and the
// last kept index is 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string NewInstallId() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    // Four 32-bit draws fill the 16 bytes, each draw split from its lowest byte up.
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t draw = device();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(draw >> (8 * j));
    }
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 groups, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0f];
    }
    return id;
}

}  // namespace

std::string DeviceInfo::Language() {
    return std::string(LanguageName(LanguageCode()));
}

std::string DeviceInfo::LanguageCode() {
    const auto& locale = CurrentOverrides().locale;
    return LanguageCodeFromLocale(locale ? *locale : SystemLocale());
}

std::string DeviceInfo::Model() {
    if (const auto& model = CurrentOverrides().model) return *model;
    return ModelFromFile("/sys/devices/virtual/dmi/id/product_name");
}

std::string DeviceInfo::OperatingSystem() {
    if (const auto& system = CurrentOverrides().operatingSystem) return *system;
    // uname fills this on success; on failure the bare system name is returned without a release.
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfo::InstallId() {
    std::string id = Preferences::GetString(kInstallIdKey);
    // An empty stored id counts as missing. The new one is stored before it is returned, so later
    // calls find it.
    if (id.empty()) {
        id = NewInstallId();
        Preferences::SetString(kInstallIdKey, id);
    }
    return id;
}

void DeviceInfo::SetOverrides(Overrides overrides) {
    CurrentOverrides() = std::move(overrides);
}

std::string DeviceInfo::LanguageCodeFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a BCP 47 tag such as "pt-BR"
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool known = std::any_of(std::begin(kLanguages), std::end(kLanguages),
                                   [&](const auto& language) { return language.first == code; });
    // "de_DE.UTF-8" gives "de", while "C.UTF-8" is cut to "c", is not in the table and gives "en",
    // as does an empty locale.
    return known ? code : "en";
}

// The match is exact, so the code must be lower case. The view returned points to constant text
// and stays valid.
std::string_view DeviceInfo::LanguageName(std::string_view code) {
    for (const auto& [known, name] : kLanguages) {
        if (known == code) return name;
    }
    return "English";
}

std::string DeviceInfo::ModelFromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // Only the first line is read; an unreadable or empty file gives the default.
    if (!in || !std::getline(in, line)) return std::string(kDefaultModel);
    const std::string_view model = Trimmed(line);
    const bool placeholder =
        model.empty() || std::find(std::begin(kPlaceholderModels), std::end(kPlaceholderModels), model) !=
                             std::end(kPlaceholderModels);
    return std::string(placeholder ? kDefaultModel : model);
}

}  // namespace platform
