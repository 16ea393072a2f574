/*
 * Binds CRsOrp to table Orp, joins CzNuts once as region and once as district, and declares which
 * joined table is shared and what makes a row unique.
 */
#include "registers/codes/RsOrp.h"

#include "app/core/CodeListRules.h"
#include "registers/codes/RsCzNuts.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsOrp::CRsOrp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Orp"));
    SetKeyMember(&m_nOrp);
    SetKeyColumn(QStringLiteral("nOrp"));
    SetGuidColumn(&m_gOrp, QStringLiteral("gOrp"));
    AddColumn(QStringLiteral("nOrp"), &m_nOrp);
    AddColumn(QStringLiteral("gOrp"), &m_gOrp, kTextLength);
    AddColumn(QStringLiteral("nCzNuts3Kraj"), &m_nCzNuts3Kraj);
    AddColumn(QStringLiteral("nCzNuts4Okres"), &m_nCzNuts4Okres);
    AddColumn(QStringLiteral("IdeOrp"), &m_strIdeOrp, kTextLength);
    AddColumn(QStringLiteral("NazOrp"), &m_strNazOrp, kTextLength);
    m_pCzNuts3 = AddLookup(&m_nCzNuts3Kraj, QStringLiteral("nCzNuts3Kraj"), std::make_unique<CRsCzNuts3>(pDatabase));
    m_pCzNuts4 = AddLookup(&m_nCzNuts4Okres, QStringLiteral("nCzNuts4Okres"), std::make_unique<CRsCzNuts4>(pDatabase));
    CCodeListRules::SetLookupSwitches(*this);
}

// CzNuts rows belong to no node, so the table is reported as shared; other names go to the base
// class. The comparison is case-sensitive and expects the table name, not the alias Nuts3 or
// Nuts4.
bool CRsOrp::IsSharedTable(const QString& table) const
{
    return table == QLatin1String("CzNuts") || CRsBase::IsSharedTable(table);
}

// The name, not IdeOrp, is unique within the node.
void CRsOrp::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazOrp, QStringLiteral("NazOrp"));
    AddUniqueFilter(unique);
}

// Both pointers are plain views of lookups owned elsewhere, so each is checked separately.
void CRsOrp::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pCzNuts3);
    ClearIfNotLookup(m_pCzNuts4);
}
