/*
 * Passes each state call straight on to the same-named method of the handlers, within the caller's
 * own call; pointers are used unchecked and lists walked directly, so no entry may be null or
 * change the list meanwhile.
 */
#include "ads/RewardedTriggerPipe.h"

void RewardedTriggerPipe::OnTrigger() {
    for (const auto& handler : Handlers) handler->OnTrigger();
}

void RewardedTriggerPipe::OnNoInternet() {
    for (const auto& handler : Handlers) handler->OnNoInternet();
}

void RewardedTriggerPipe::OnWaitForAd() {
    for (const auto& handler : Handlers) handler->OnWaitForAd();
}

void RewardedTriggerPipe::OnAdReady() {
    for (const auto& handler : Handlers) handler->OnAdReady();
}

void RewardedTriggerPipe::OnAdNotReady() {
    for (const auto& handler : Handlers) handler->OnAdNotReady();
}

void RewardedTriggerPipe::OnAdFinished(bool watched) {
    for (const auto& handler : Handlers) handler->OnAdFinished(watched);
}
