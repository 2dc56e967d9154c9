#include "services/OstGmReporting.h"
