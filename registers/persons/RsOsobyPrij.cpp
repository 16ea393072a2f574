/*
 * Sets its aliases after the base constructor, which creates the organisation lookup renamed here.
 */
#include "registers/persons/RsOsobyPrij.h"

#include "registers/organisations/RsOrg.h"

CRsOsobyPrij::CRsOsobyPrij(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("OsobyPrij"));
    m_pOrg->SetSourceName(QStringLiteral("OrgOsobyPrij"));
}
