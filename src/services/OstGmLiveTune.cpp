#include "services/OstGmLiveTune.h"
