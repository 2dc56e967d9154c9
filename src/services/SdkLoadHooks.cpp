/*
 * Queues three controller initialisers with the engine's load hooks and installs a desktop review
 * service whose store page comes from a callback, so the store id is read when the page is asked
 * for, not at registration.
 */
#include "services/SdkLoadHooks.h"

#include <memory>
#include <string>

#include "engine/LoadHooks.h"
#include "platform/DesktopReviewService.h"
#include "platform/ReviewService.h"
#include "services/OstFacebookController.h"
#include "services/OstGm.h"
#include "services/OstGmIDFAController.h"
#include "services/OstRateUsController.h"

void SdkLoadHooks::Register() {
    // The flag goes up before the work starts, so a repeated call returns early and cannot add the
    // hooks twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A prefix without a store id is no store page.
    platform::ReviewService::Install(std::make_unique<platform::DesktopReviewService>(
        [] { return OstGm::GameSettings().AppStoreId().empty() ? std::string() : OstGm::StorePageUrl(); }));
    using engine::LoadHooks;
    using engine::LoadPhase;
    LoadHooks::Add(LoadPhase::AfterSceneLoad, "OstGmIDFAController.Initialize",
                   &OstGmIDFAController::Initialize);
    LoadHooks::Add(LoadPhase::AfterSceneLoad, "OstFacebookController.Initialize",
                   &OstFacebookController::Initialize);
    LoadHooks::Add(LoadPhase::AfterSceneLoad, "OstRateUsController.Initialize",
                   &OstRateUsController::Initialize);
}
