#pragma once

#include "query/view/WizQDzOrg.h"
#include "query/view/WizQPage.h"

// The search pages of the map-drawing wizard whose criteria are not in the program yet: they
// compose no condition of their own, and the search sheet does not offer them.
const SWizQPageDecl& WizQPendingDecl();

#define ZYR_WIZ_Q_PENDING_PAGE(Name)                                                                                   \
    class Name : public CWizQPage                                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() : CWizQPage(WizQPendingDecl()) {}                                                                       \
    }

// Buildings, stores, places of origin, workplaces and threats.
ZYR_WIZ_Q_PENDING_PAGE(CWizQKpBudovy);
ZYR_WIZ_Q_PENDING_PAGE(CWizQDzSklady);
ZYR_WIZ_Q_PENDING_PAGE(CWizQDzRizMista);
ZYR_WIZ_Q_PENDING_PAGE(CWizQDzPracov);
ZYR_WIZ_Q_PENDING_PAGE(CWizQKpOhrozeni);
