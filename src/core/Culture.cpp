/*
 * Chooses the date and time layout for a culture. A culture set through SetCurrent wins; until
 * then each call to Current asks the device for its language and looks the code up in a fixed
 * table.
 */
#include "core/Culture.h"

#include <optional>
#include <utility>

#include "platform/DeviceInfo.h"

namespace {

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
std::optional<Culture>& SetCulture() {
    static std::optional<Culture> culture;
    return culture;
}

}  // namespace

Culture Culture::Invariant() {
    return Culture("MM/dd/yyyy HH:mm:ss");
}

Culture Culture::Current() {
    const auto& set = SetCulture();
    return set ? *set : ForLanguage(platform::DeviceInfo::LanguageCode());
}

void Culture::SetCurrent(Culture culture) {
    SetCulture() = std::move(culture);
}

Culture Culture::ForLanguage(std::string_view languageCode) {
    constexpr std::pair<std::string_view, std::string_view> kForms[] = {
        {"cs", "dd.MM.yyyy HH:mm:ss"}, {"da", "dd.MM.yyyy HH:mm:ss"}, {"de", "dd.MM.yyyy HH:mm:ss"},
        {"fi", "dd.MM.yyyy HH:mm:ss"}, {"nb", "dd.MM.yyyy HH:mm:ss"}, {"no", "dd.MM.yyyy HH:mm:ss"},
        {"nn", "dd.MM.yyyy HH:mm:ss"}, {"pl", "dd.MM.yyyy HH:mm:ss"}, {"ro", "dd.MM.yyyy HH:mm:ss"},
        {"ru", "dd.MM.yyyy HH:mm:ss"}, {"tr", "dd.MM.yyyy HH:mm:ss"}, {"uk", "dd.MM.yyyy HH:mm:ss"},
        {"nl", "dd-MM-yyyy HH:mm:ss"}, {"hu", "yyyy-MM-dd HH:mm:ss"}, {"ko", "yyyy-MM-dd HH:mm:ss"},
        {"sv", "yyyy-MM-dd HH:mm:ss"}, {"ja", "yyyy/MM/dd HH:mm:ss"}, {"zh", "yyyy/MM/dd HH:mm:ss"},
    };
    for (const auto& [code, form] : kForms) {
        // The match is exact and case-sensitive: "de" finds the dotted form, while "DE" or "de-AT"
        // falls through to the slashed default.
        if (code == languageCode) return Culture(form);
    }
    return Culture("dd/MM/yyyy HH:mm:ss");
}
