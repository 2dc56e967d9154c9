/*
 * Owns the one current store in a function-local static made on first use. Install destroys the
 * previous store, so a reference taken from Store() must not be kept across it.
 */
#include "platform/Preferences.h"

#include "platform/MemoryPreferenceStore.h"

namespace platform {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

}  // namespace

void Preferences::Install(std::unique_ptr<PreferenceStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

void Preferences::DeleteAllAndDetach() {
    // The deletion has to come first, while the installed store is still current.
    DeleteAll();
    Install(nullptr);
}

PreferenceStore& Preferences::Store() {
    return *Current();
}

}  // namespace platform
