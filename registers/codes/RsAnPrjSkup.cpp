/*
 * Binds CRsAnPrjSkup to table AnPrjSkup and declares its unique key.
 */
#include "registers/codes/RsAnPrjSkup.h"

CRsAnPrjSkup::CRsAnPrjSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjSkup"));
    AddKeyColumn(QStringLiteral("nAnPrjSkup"), &m_nAnPrjSkup);
    AddGuidColumn(QStringLiteral("gAnPrjSkup"), &m_gAnPrjSkup);
    AddColumn(QStringLiteral("NazAnPrjSkup"), &m_strNazAnPrjSkup);
}

// The list has no identifier column, so the name must be unique within the node; two nodes may use
// the same one.
void CRsAnPrjSkup::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strNazAnPrjSkup, QStringLiteral("NazAnPrjSkup"));
    AddUniqueFilter(unique);
}
