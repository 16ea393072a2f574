/*
 * Binds the nomenclature to its table and fills in a missing name on save.
 */
#include "codelists/RsNomen.h"

CRsNomen::CRsNomen(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nomen"));
    AddKeyColumn(QStringLiteral("nNomen"), &m_nNomen);
    AddGuidColumn(QStringLiteral("gNomen"), &m_gNomen);
    AddColumn(QStringLiteral("IdeNomen"), &m_strIdeNomen);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeNomen"));
    AddColumn(QStringLiteral("NazNomen"), &m_strNazNomen);
}

bool CRsNomen::BeforeSave()
{
    // The base check comes first: when it refuses the save, the name stays as entered, even if
    // empty.
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strNazNomen.isEmpty())
        m_strNazNomen = QStringLiteral("-");
    return true;
}
