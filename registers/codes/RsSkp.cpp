/*
 * Binds CRsSkp to table Skp and declares its unique key.
 */
#include "registers/codes/RsSkp.h"

#include "framework/data/recordset/ZyrUniqFilter.h"

CRsSkp::CRsSkp(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Skp"));
    AddKeyColumn(QStringLiteral("nSkp"), &m_nSkp);
    AddGuidColumn(QStringLiteral("gSkp"), &m_gSkp);
    AddColumn(QStringLiteral("NazSkp"), &m_strNazSkp);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
}

// KodSkp identifies a row within its node; NazSkp stays outside the key, so two codes may carry
// the same name.
void CRsSkp::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strKodSkp, QStringLiteral("KodSkp"));
    AddUniqueFilter(unique);
}
