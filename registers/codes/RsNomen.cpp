/*
 * Binds CRsNomen to table Nomen, declares its unique key and fills in a missing name before
 * saving.
 */
#include "registers/codes/RsNomen.h"

CRsNomen::CRsNomen(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nomen"));
    AddKeyColumn(QStringLiteral("nNomen"), &m_nNomen);
    AddGuidColumn(QStringLiteral("gNomen"), &m_gNomen);
    AddColumn(QStringLiteral("IdeNomen"), &m_strIdeNomen);
    AddColumn(QStringLiteral("NazNomen"), &m_strNazNomen);
}

void CRsNomen::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeNomen, QStringLiteral("IdeNomen"));
    AddUniqueFilter(unique);
}

// The base check runs first and can refuse the save, leaving the name untouched. The dash may
// repeat because the key uses IdeNomen, not the name.
bool CRsNomen::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    if (m_strNazNomen.isEmpty())
        m_strNazNomen = QStringLiteral("-");
    return true;
}
