#pragma once

#include "query/view/WizQDzOrg.h"
#include "query/view/WizQDzSklady.h"
#include "query/view/WizQKpBudovy.h"
#include "query/view/WizQKpOhrozeni.h"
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

// The places of origin.
ZYR_WIZ_Q_PENDING_PAGE(CWizQDzRizMista);
// The railway: stations, line sections, bridges, tunnels, trains, lines and sidings.
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraDopravny);
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraUseky);
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraMosty);
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraTunely);
ZYR_WIZ_Q_PENDING_PAGE(CWizQVlaky);
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraTrate);
ZYR_WIZ_Q_PENDING_PAGE(CWizQInfraVlecky);

// Map objects of one kind: 0 points, 1 segments, 2 areas.
class CWizQMapShp : public CWizQPage
{
public:
    explicit CWizQMapShp(long objectKind) : CWizQPage(WizQPendingDecl()), m_nObjectKind(objectKind) {}
    long GetObjectKind() const { return m_nObjectKind; }

private:
    long m_nObjectKind;
};
