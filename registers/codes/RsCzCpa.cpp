/*
 * Binds CRsCzCpa to table CzCpa and declares its unique key.
 */
#include "registers/codes/RsCzCpa.h"

CRsCzCpa::CRsCzCpa(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzCpa"));
    AddKeyColumn(QStringLiteral("nCzCpa"), &m_nCzCpa);
    AddGuidColumn(QStringLiteral("gCzCpa"), &m_gCzCpa);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("NazCzCpa"), &m_strNazCzCpa);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
}

// Only the identifier counts within a node: names may repeat, and a cancelled row still occupies
// its identifier, since JeZruseno is not part of the key.
void CRsCzCpa::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeCzCpa, QStringLiteral("IdeCzCpa"));
    AddUniqueFilter(unique);
}
