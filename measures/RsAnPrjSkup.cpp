/*
 * Maps the AnPrjSkup table, with its key, its GUID and a name, onto the members, and leaves all
 * other behaviour to the base class.
 */
#include "measures/RsAnPrjSkup.h"

CRsAnPrjSkup::CRsAnPrjSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjSkup"));
    SetKeyMember(&m_nAnPrjSkup);
    SetKeyColumn(QStringLiteral("nAnPrjSkup"));
    SetGuidColumn(&m_gAnPrjSkup, QStringLiteral("gAnPrjSkup"));
    AddColumn(QStringLiteral("nAnPrjSkup"), &m_nAnPrjSkup);
    AddColumn(QStringLiteral("gAnPrjSkup"), &m_gAnPrjSkup, 255);
    AddColumn(QStringLiteral("NazAnPrjSkup"), &m_strNazAnPrjSkup, 255);
}
