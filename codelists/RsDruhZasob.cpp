/*
 * Binds the kinds of stock to their table, unique by identifier within the node, and adds a view
 * that narrows the inherited filter to valid rows.
 */
#include "codelists/RsDruhZasob.h"

#include "product/core/CodeListRules.h"

CRsDruhZasob::CRsDruhZasob(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DruhZasob"));
    AddKeyColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddGuidColumn(QStringLiteral("gDruhZasob"), &m_gDruhZasob);
    AddColumn(QStringLiteral("IdeDruhZasob"), &m_strIdeDruhZasob);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeDruhZasob"));
    AddColumn(QStringLiteral("NazDruhZasob"), &m_strNazDruhZasob);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv);
}

QString CRsDruhZasobPlatny::GetBaseFilter() const
{
    // The inherited filter is handed in to be kept, and the source name lets the condition follow
    // the view's alias.
    return CCodeListRules::ValidRowsFilter(CRsDruhZasob::GetBaseFilter(), GetSourceName());
}
