/*
 * Binds CRsRezorty to table Rezorty with two separate unique keys, and derives a variant limited
 * to valid rows.
 */
#include "registers/codes/RsRezorty.h"

#include "product/core/CodeListRules.h"

CRsRezorty::CRsRezorty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Rezorty"));
    AddKeyColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddGuidColumn(QStringLiteral("gRezortu"), &m_gRezortu);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu);
    SetIdentifierColumn(QStringLiteral("IdeRezortu"));
    AddColumn(QStringLiteral("NazRezortu"), &m_strNazRezortu);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
    AddColumn(QStringLiteral("KodRezortu"), &m_strKodRezortu);
}

// Two filters make the identifier and the name each unique within the node. A single filter
// holding both would accept "01" with name A beside "01" with name B.
void CRsRezorty::DefineUniqueKey()
{
    CZyrUniqFilter code(this);
    code.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    code.AddText(&m_strIdeRezortu, QStringLiteral("IdeRezortu"));
    AddUniqueFilter(code);
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddText(&m_strNazRezortu, QStringLiteral("NazRezortu"));
    AddUniqueFilter(name);
}

// Builds on the inherited filter at every call instead of storing the rule, so replacing the base
// filter does not lose it.
QString CRsRezortyPlatny::GetBaseFilter() const
{
    return CCodeListRules::ValidRowsFilter(CRsRezorty::GetBaseFilter(), GetSourceName());
}
