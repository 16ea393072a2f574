#pragma once

// The search pages that the map-drawing wizard offers beside the map objects and the railway.
#include "plan/view/search/WizQKpBudovy.h"
#include "plan/view/search/WizQKpOhrozeni.h"
#include "registers/organisations/view/search/WizQDzOrg.h"
#include "registers/warehouses/view/search/WizQDzSklady.h"
#include "risk/view/search/WizQDzRiziko.h"
