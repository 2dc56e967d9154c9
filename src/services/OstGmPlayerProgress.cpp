#include "services/OstGmPlayerProgress.h"

OstGmPlayerProgress::OstGmPlayerProgress(bool persistentProgressEnabled)
    : _persistentProgressEnabled(persistentProgressEnabled) {}
