#pragma once

#include <string>

#include "economy/notices/InformationType.h"

// The message of one information type.
struct InformationMessagesDictionary {
    InformationType Type = InformationType::UpdateRequired;
    std::string Message;
};
