#pragma once

#include "query/view/pages/WizQPage.h"

// The railway search pages: traffic points, line sections, bridges, tunnels, trains, lines and
// sidings; each is also a step of the map-drawing wizard.
class CWizQInfraDopravny : public CWizQPage
{
public:
    CWizQInfraDopravny();
    // The line may be either of the point's two lines; the term comes last.
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    // The points with their lines when a line is chosen.
    int ChooseTemplate() const override;
};

#define ZYR_WIZ_Q_INFRA_PAGE(Name)                                                                                     \
    class Name : public CWizQPage                                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        Name();                                                                                                        \
    }

ZYR_WIZ_Q_INFRA_PAGE(CWizQInfraUseky);
ZYR_WIZ_Q_INFRA_PAGE(CWizQInfraMosty);
ZYR_WIZ_Q_INFRA_PAGE(CWizQInfraTunely);
ZYR_WIZ_Q_INFRA_PAGE(CWizQVlaky);
ZYR_WIZ_Q_INFRA_PAGE(CWizQInfraTrate);
ZYR_WIZ_Q_INFRA_PAGE(CWizQInfraVlecky);

// Enters the register's search pages into the search sheet.
void QelRegisterRailwaySearchPages();
