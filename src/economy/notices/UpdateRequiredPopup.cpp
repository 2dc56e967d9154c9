/*
 * Replaces closing with opening the store page; the base Close is not called.
 */
#include "economy/notices/UpdateRequiredPopup.h"

#include "services/OstGm.h"

void UpdateRequiredPopup::Close() {
    OstGm::OpenStorePage();
}
