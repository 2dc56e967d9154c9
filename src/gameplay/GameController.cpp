#include "gameplay/GameController.h"

#include "core/CoroutineController.h"

void GameController::DoAfterDataLoaded(std::function<void()> callback) {
    CoroutineController::DoAfterCondition([] { return IsInitialized; },
                                          [callback = std::move(callback)] {
                                              if (callback) callback();
                                          });
}
