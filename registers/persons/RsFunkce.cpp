/*
 * Ties the table Funkce to members, joins each function's unit into its queries, and tells
 * functions apart by node, unit and name.
 */
#include "registers/persons/RsFunkce.h"

#include "framework/data/ZyrUniqFilter.h"
#include "registers/organisations/RsOrgStrukt.h"

CRsFunkce::CRsFunkce(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Funkce"));
    AddKeyColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddGuidColumn(QStringLiteral("gFunkce"), &m_gFunkce);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("NazFunkce"), &m_strNazFunkce);
    AddColumn(QStringLiteral("KodFunkce"), &m_nKodFunkce);
    AddColumn(QStringLiteral("PorFunkce"), &m_nPorFunkce);
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
    // Every query of functions shows its unit.
    m_pOrgStrukt->SetUsed();
    // As another register's lookup a function is picked or added, never edited from that form.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

bool CRsFunkce::IsSharedTable(const QString& table) const
{
    return table == QLatin1String("OrgStrukt") || CRsBase::IsSharedTable(table);
}

// A name has to be unique only within one node and unit, so two units may each have a function of
// the same name. The code and the order columns take no part in the check.
void CRsFunkce::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), true);
    unique.AddText(&m_strNazFunkce, QStringLiteral("NazFunkce"));
    AddUniqueFilter(unique);
}
