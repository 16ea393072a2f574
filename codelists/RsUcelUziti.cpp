/*
 * Binds the columns of table UcelUziti to members; no defaults or computed values are added here.
 */
#include "codelists/RsUcelUziti.h"

CRsUcelUziti::CRsUcelUziti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UcelUziti"));
    AddKeyColumn(QStringLiteral("nUcelUziti"), &m_nUcelUziti);
    AddGuidColumn(QStringLiteral("gUcelUziti"), &m_gUcelUziti);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    // The rule pairs the identifier with the node, so the same IdeUcelUziti may occur on different
    // nodes.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeUcelUziti"));
    AddColumn(QStringLiteral("NazUcelUziti"), &m_strNazUcelUziti);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv);
}
