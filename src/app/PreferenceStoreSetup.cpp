/*
 * Chooses where preferences are kept and installs the store only once it is known to be
 * acceptable.
 */
#include "app/PreferenceStoreSetup.h"

#include <memory>

#include "platform/PreferencePaths.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"

bool PreferenceStoreSetup::Install(const CommandLine& options, std::string& error) {
    if (options.headless && options.preferencesPath.empty()) return true;
    auto store = std::make_unique<platform::SqlitePreferenceStore>(
        platform::PreferencePaths::Resolve(options.preferencesPath));
    // Only a path the user named is checked; returning here destroys the unique_ptr, so the store
    // installed before, if there is one, stays in use.
    if (!options.preferencesPath.empty() && store->IsForeignDatabase()) {
        error = "--prefs '" + store->Path().string() +
                "' is another program's database, not this game's preferences; it was left as it is";
        return false;
    }
    platform::Preferences::Install(std::move(store));
    return true;
}
