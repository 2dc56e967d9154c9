#pragma once

#include <string_view>

#include "core/DatePattern.h"

// The part of a culture that date texts need: its general date and time form.
class Culture {
public:
    explicit Culture(std::string_view generalPattern) : _general(generalPattern) {}

    // "MM/dd/yyyy HH:mm:ss".
    static Culture Invariant();
    // The culture set last, or else the one of the system language (platform::DeviceInfo).
    static Culture Current();
    static void SetCurrent(Culture culture);
    // A handful of forms by ISO 639-1 code; day/month/year with slashes for any other language.
    static Culture ForLanguage(std::string_view languageCode);

    const DatePattern& General() const { return _general; }

private:
    DatePattern _general;
};
