/*
 * Binds the measure groups to their table; a group has no readable identifier, so its name must be
 * unique within the node.
 */
#include "codelists/RsAnPrjSkup.h"

CRsAnPrjSkup::CRsAnPrjSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjSkup"));
    AddKeyColumn(QStringLiteral("nAnPrjSkup"), &m_nAnPrjSkup);
    AddGuidColumn(QStringLiteral("gAnPrjSkup"), &m_gAnPrjSkup);
    AddColumn(QStringLiteral("NazAnPrjSkup"), &m_strNazAnPrjSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazAnPrjSkup"));
}
