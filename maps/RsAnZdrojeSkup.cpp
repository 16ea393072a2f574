#include "maps/RsAnZdrojeSkup.h"

CRsAnZdrojeSkup::CRsAnZdrojeSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdrojeSkup"));
    SetKeyMember(&m_nAnZdrojeSkup);
    SetKeyColumn(QStringLiteral("nAnZdrojeSkup"));
    SetGuidColumn(&m_gAnZdrojeSkup, QStringLiteral("gAnZdrojeSkup"));
    AddColumn(QStringLiteral("nAnZdrojeSkup"), &m_nAnZdrojeSkup);
    AddColumn(QStringLiteral("gAnZdrojeSkup"), &m_gAnZdrojeSkup, 255);
    AddColumn(QStringLiteral("NazAnZdrojeSkup"), &m_strNazAnZdrojeSkup, 255);
    AddColumn(QStringLiteral("KodTypuSkup"), &m_nKodTypuSkup);
    // A group that another row refers to is found by its unique key, never changed from there.
    SetLookupOwned(false);
    SetLookupFind(true);
    SetLookupUpdate(false);
    SetLookupInsert(true);
}

void CRsAnZdrojeSkup::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    CZyrUniqFilter group(this);
    group.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    group.AddKey(&m_nKodTypuSkup, QStringLiteral("KodTypuSkup"), true);
    group.AddText(&m_strNazAnZdrojeSkup, QStringLiteral("NazAnZdrojeSkup"));
    AddUniqueFilter(group);
}
