/*
 * Maps coefficient groups and completes their order on saving. The base check runs first, and a
 * refusal ends the save before numbering. NumberGroup fills only a pseudo-null order; a 0 or a
 * repeated number stays.
 */
#include "risk/codelists/RsKoefSkup.h"

#include "risk/codelists/RiskGroup.h"

CRsKoefSkup::CRsKoefSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KoefSkup"));
    AddKeyColumn(QStringLiteral("nKoefSkup"), &m_nKoefSkup);
    AddGuidColumn(QStringLiteral("gKoefSkup"), &m_gKoefSkup);
    AddColumn(QStringLiteral("NazKoefSkup"), &m_strNazKoefSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazKoefSkup"));
    AddColumn(QStringLiteral("PorKoefSkup"), &m_nPorKoefSkup);
}

bool CRsKoefSkup::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    NumberGroup(*this, m_nPorKoefSkup, QStringLiteral("PorKoefSkup"));
    return true;
}
