/*
 * Maps one table of territorial units and two views of it, split by level. Each view sets its
 * level and its alias in the constructor, and its filter and the defaults of new rows follow from
 * them.
 */
#include "codelists/RsCzNuts.h"

namespace {

constexpr long kRegionLevel = 3;
constexpr long kDistrictLevel = 4;

} // namespace

CRsCzNuts::CRsCzNuts(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzNuts"));
    AddKeyColumn(QStringLiteral("nCzNuts"), &m_nCzNuts);
    AddGuidColumn(QStringLiteral("gCzNuts"), &m_gCzNuts);
    AddColumn(QStringLiteral("UrovenNuts"), &m_nUrovenNuts);
    AddColumn(QStringLiteral("KodCzNuts"), &m_strKodCzNuts);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("KodCzNuts"));
    AddColumn(QStringLiteral("NazCzNuts"), &m_strNazCzNuts);
    AddColumn(QStringLiteral("IdeOkresu"), &m_strIdeOkresu);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
}

void CRsCzNuts::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A row added through CRsCzNuts3 gets 3, through CRsCzNuts4 gets 4; the pseudo-null level of
    // the plain class becomes 0.
    m_nUrovenNuts = m_nLevel == kPseudoNullLong ? 0 : m_nLevel;
}

CRsCzNuts3::CRsCzNuts3(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_nLevel = kRegionLevel;
    SetSourceName(QStringLiteral("Nuts3"));
}

QString CRsCzNuts3::GetBaseFilter() const
{
    // The alias is written out here and must match SetSourceName; the result is "Nuts3.UrovenNuts
    // = 3".
    return QStringLiteral("Nuts3.UrovenNuts = %1").arg(kRegionLevel);
}

CRsCzNuts4::CRsCzNuts4(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_nLevel = kDistrictLevel;
    SetSourceName(QStringLiteral("Nuts4"));
}

QString CRsCzNuts4::GetBaseFilter() const
{
    return QStringLiteral("Nuts4.UrovenNuts = %1").arg(kDistrictLevel);
}
