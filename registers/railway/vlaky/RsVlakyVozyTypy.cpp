/*
 * Binds one row of table VlakyVozyTypy to the members of the class and defines its duplicate
 * check. It attaches no lookups of its own; other tables refer to a type by its key.
 */
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"

CRsVlakyVozyTypy::CRsVlakyVozyTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyVozyTypy"));
    AddKeyColumn(QStringLiteral("nVlakyVozyTypy"), &m_nVlakyVozyTypy);
    AddGuidColumn(QStringLiteral("gVlakyVozyTypy"), &m_gVlakyVozyTypy);
    AddColumn(QStringLiteral("IdeTypuVozu"), &m_strIdeTypuVozu);
    AddColumn(QStringLiteral("NazTypuVozu"), &m_strNazTypuVozu);
    AddColumn(QStringLiteral("ProvedTypuVozu"), &m_strProvedTypuVozu);
    AddColumn(QStringLiteral("TechPruTypuVozu"), &m_strTechPruTypuVozu);
    AddColumn(QStringLiteral("NazOrgVyrobce"), &m_strNazOrgVyrobce);
}

void CRsVlakyVozyTypy::ClearLookupText()
{
    m_strIdeTypuVozu.clear();
}

void CRsVlakyVozyTypy::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    QelAddUniqueKey(code, &m_nUzlu, QStringLiteral("nUzlu"));
    // The name is not part of the key: two types of a node may share a name, and two nodes may
    // share a code.
    code.AddText(&m_strIdeTypuVozu, QStringLiteral("IdeTypuVozu"));
    AddUniqueFilter(code);
}
