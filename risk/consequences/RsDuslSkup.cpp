/*
 * Maps consequence groups and completes their order on saving. Numbering follows a successful base
 * check, so a refused save never reaches it. With 4 as the node's highest order, a group without
 * one gets 5.
 */
#include "risk/consequences/RsDuslSkup.h"

#include "risk/codelists/RiskGroup.h"

CRsDuslSkup::CRsDuslSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DuslSkup"));
    AddKeyColumn(QStringLiteral("nDuslSkup"), &m_nDuslSkup);
    AddGuidColumn(QStringLiteral("gDuslSkup"), &m_gDuslSkup);
    AddColumn(QStringLiteral("NazDuslSkup"), &m_strNazDuslSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazDuslSkup"));
    AddColumn(QStringLiteral("PorDuslSkup"), &m_nPorDuslSkup);
}

bool CRsDuslSkup::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    NumberGroup(*this, m_nPorDuslSkup, QStringLiteral("PorDuslSkup"));
    return true;
}
