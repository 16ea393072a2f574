#pragma once

// The search-page fixture lives in the testkit, which the pages of other modules test with too.
#include "query/view/testkit/WizQPageTestSupport.h"
