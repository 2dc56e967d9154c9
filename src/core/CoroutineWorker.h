#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"

// The hidden host of the keyed runner's routines, on an object "_CoroutineWorker" that is kept
// across scene loads. ActiveCoroutines lists the registered keys, for inspection.
class CoroutineWorker : public engine::Component {
public:
    CoroutineWorker();

    // The live host, made again whenever none exists.
    static CoroutineWorker* Instance();

    std::vector<std::string> ActiveCoroutines;

private:
    engine::Subscription _started;
    engine::Subscription _finished;
};
