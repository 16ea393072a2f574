#include "maps/RsAnZdrojeSkup.h"

CRsAnZdrojeSkup::CRsAnZdrojeSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdrojeSkup"));
    AddKeyColumn(QStringLiteral("nAnZdrojeSkup"), &m_nAnZdrojeSkup);
    AddGuidColumn(QStringLiteral("gAnZdrojeSkup"), &m_gAnZdrojeSkup);
    AddColumn(QStringLiteral("NazAnZdrojeSkup"), &m_strNazAnZdrojeSkup);
    AddColumn(QStringLiteral("KodTypuSkup"), &m_nKodTypuSkup);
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
