#pragma once

#include <string>

#include "app/CommandLine.h"

// Installs the preference store a run asks for.
class PreferenceStoreSetup {
public:
    // The SQLite file (from --prefs, $RINGBALLS_PREFS or the default place), or memory for a headless
    // run without --prefs. False, with the reason, when --prefs names another program's database:
    // nothing is installed and the file is left as it is.
    static bool Install(const CommandLine& options, std::string& error);
};
