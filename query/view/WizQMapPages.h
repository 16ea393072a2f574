#pragma once

// The search pages that the map-drawing wizard offers beside the map objects and the railway.
#include "query/view/WizQDzOrg.h"
#include "query/view/WizQDzRiziko.h"
#include "query/view/WizQDzSklady.h"
#include "query/view/WizQKpBudovy.h"
#include "query/view/WizQKpOhrozeni.h"
