/*
 * Maps the links of AnZdrojeStru and keeps a kind class to its own code. The kind set by a derived
 * constructor filters the reading, is written into the row on saving and can take part in the
 * unique key. Without a kind, marked by kPseudoNullLong, the base filter applies and a saved row
 * keeps the code it holds.
 */
#include "registers/resources/RsAnZdrojeStru.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "registers/resources/RsAnZdroje.h"

CRsAnZdrojeStru::CRsAnZdrojeStru(CZyrDatabase* pDatabase) : CRsAnZdrojeStru(pDatabase, true) {}

CRsAnZdrojeStru::CRsAnZdrojeStru(CZyrDatabase* pDatabase, bool withLookups)
    : CZyrDynCreate(pDatabase), m_bWithLookups(withLookups)
{
    SetDefaultSQL(QStringLiteral("AnZdrojeStru"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nAnZdrojeStru"), &m_nAnZdrojeStru);
    AddGuidColumn(QStringLiteral("gAnZdrojeStru"), &m_gAnZdrojeStru);
    AddColumn(QStringLiteral("nAnZdrojeVys"), &m_nAnZdrojeVys);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("KodAnZdrojeStru"), &m_nKodAnZdrojeStru);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("PorAnZdrojeStru"), &m_nPorAnZdrojeStru);
}

void CRsAnZdrojeStru::InitializeOnce()
{
    if (m_bWithLookups) {
        CZyrDatabase* database = GetDatabase();
        m_pAnZdrojeNiz = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(database));
        m_pAnZdrojeVys =
            AddLookup(&m_nAnZdrojeVys, QStringLiteral("nAnZdrojeVys"), std::make_unique<CRsAnZdroje>(database));
        m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(database));
        // Both resources can be joined in one statement.
        m_pAnZdrojeVys->SetSourceName(QStringLiteral("AnZdrojeVys"));
        m_pAnZdrojeNiz->SetSourceName(QStringLiteral("AnZdrojeNiz"));
    }
    CRsBase::InitializeOnce();
}

QString CRsAnZdrojeStru::GetBaseFilter() const
{
    if (m_nStructureKind == kPseudoNullLong)
        return CRsBase::GetBaseFilter();
    // The picture class, for instance, reads only rows with KodAnZdrojeStru = 1.
    return GetSourceName() + QStringLiteral(".KodAnZdrojeStru = ") + QString::number(m_nStructureKind);
}

bool CRsAnZdrojeStru::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The kind replaces whatever code the caller has set, so a row saved through a kind class
    // still falls under that class's filter.
    if (m_nStructureKind != kPseudoNullLong)
        m_nKodAnZdrojeStru = m_nStructureKind;
    return true;
}

void CRsAnZdrojeStru::DefineUniqueKey()
{
    // The key normally uses the row's own code. The kind stands in only while the row still holds
    // the pseudo null, as it may before BeforeSave has written the code.
    long* kind = m_nKodAnZdrojeStru == kPseudoNullLong && m_nStructureKind != kPseudoNullLong ? &m_nStructureKind
                                                                                              : &m_nKodAnZdrojeStru;
    CZyrUniqFilter link(this);
    // The order position is left out, so the same link at another position is still a duplicate.
    link.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    link.AddLong(kind, QStringLiteral("KodAnZdrojeStru"), true);
    link.AddKey(&m_nAnZdrojeVys, QStringLiteral("nAnZdrojeVys"), true);
    link.AddKey(&m_nObr, QStringLiteral("nObr"), true);
    link.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(link);
}
