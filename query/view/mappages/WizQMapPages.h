#pragma once

// The search pages that the map-drawing wizard offers beside the map objects and the railway.
#include "query/view/plans/WizQKpBudovy.h"
#include "query/view/plans/WizQKpOhrozeni.h"
#include "query/view/registers/WizQDzOrg.h"
#include "query/view/registers/WizQDzRiziko.h"
#include "query/view/registers/WizQDzSklady.h"
