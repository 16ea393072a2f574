#include "registers/resources/RsAnZdroje.h"

#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsFunkce.h"
#include "registers/resources/RsProstr.h"
#include "registers/warehouses/RsEvidSklady.h"

CRsAnZdroje::CRsAnZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdroje"));
    AddKeyColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddGuidColumn(QStringLiteral("gAnZdroje"), &m_gAnZdroje);
    AddColumn(QStringLiteral("KodTypu"), &m_nKodTypu);
    AddColumn(QStringLiteral("KodTypuSkup"), &m_nKodTypuSkup);
    AddColumn(QStringLiteral("IdeAnZdroje"), &m_strIdeAnZdroje);
    AddColumn(QStringLiteral("NazAnZdroje"), &m_strNazAnZdroje);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgZpr"), &m_nOrgZpr);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddNumericColumn(QStringLiteral("MnoUct"), &m_strMnoUct, 19, 5);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    AddNumericColumn(QStringLiteral("CenJedn"), &m_strCenJedn, 19, 4);
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstrMJ>(pDatabase));
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgZpr = AddLookup(&m_nOrgZpr, QStringLiteral("nOrgZpr"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgZpr->SetSourceName(QStringLiteral("OrgZpr"));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(pDatabase));
}
