/*
 * Binds the production classes to their table. Uniqueness rests on the node and IdeCzCpa, so two
 * classes may share a name.
 */
#include "codelists/RsCzCpa.h"

CRsCzCpa::CRsCzCpa(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzCpa"));
    AddKeyColumn(QStringLiteral("nCzCpa"), &m_nCzCpa);
    AddGuidColumn(QStringLiteral("gCzCpa"), &m_gCzCpa);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeCzCpa"));
    AddColumn(QStringLiteral("NazCzCpa"), &m_strNazCzCpa);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
}
