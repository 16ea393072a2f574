/*
 * Maps a row of AnZdrojeSkupPol, joins its group and resource on request and defines what makes
 * the row unique. The constructor registers only the table's own columns; the lookups follow in
 * InitializeOnce, before the base class completes the initialisation.
 */
#include "registers/resources/RsAnZdrojeSkupPol.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "registers/resources/RsAnZdroje.h"

CRsAnZdrojeSkupPol::CRsAnZdrojeSkupPol(CZyrDatabase* pDatabase) : CRsAnZdrojeSkupPol(pDatabase, true) {}

CRsAnZdrojeSkupPol::CRsAnZdrojeSkupPol(CZyrDatabase* pDatabase, bool withLookups)
    : CZyrDynCreate(pDatabase), m_bWithLookups(withLookups)
{
    SetDefaultSQL(QStringLiteral("AnZdrojeSkupPol"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nAnZdrojeSkupPol"), &m_nAnZdrojeSkupPol);
    AddGuidColumn(QStringLiteral("gAnZdrojeSkupPol"), &m_gAnZdrojeSkupPol);
    AddColumn(QStringLiteral("nAnZdrojeSkup"), &m_nAnZdrojeSkup);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("PorZdrojeSkupPol"), &m_nPorZdrojeSkupPol);
}

void CRsAnZdrojeSkupPol::InitializeOnce()
{
    if (m_bWithLookups) {
        CZyrDatabase* database = GetDatabase();
        // When no class is registered for AnZdrojeSkup, the lookup is not added and GetGroupLookup
        // has no group to return.
        if (const CZyrRecordsetClass* group = database->FindRecordsetClass(QStringLiteral("AnZdrojeSkup")))
            m_pAnZdrojeSkup =
                AddLookup(&m_nAnZdrojeSkup, QStringLiteral("nAnZdrojeSkup"), group->CreateObject(database));
        m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(database));
    }
    CRsBase::InitializeOnce();
}

void CRsAnZdrojeSkupPol::DefineUniqueKey()
{
    CZyrUniqFilter item(this);
    // The order position is not part of the key: resource 7 at positions 1 and 2 of group 3 is a
    // duplicate, while resource 7 in groups 3 and 4 is not.
    item.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    item.AddKey(&m_nAnZdrojeSkup, QStringLiteral("nAnZdrojeSkup"), true);
    item.AddKey(&m_nAnZdroje, QStringLiteral("nAnZdroje"));
    AddUniqueFilter(item);
}
