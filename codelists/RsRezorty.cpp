/*
 * Binds the departments to their table and adds a view of the valid ones that builds on the
 * inherited filter.
 */
#include "codelists/RsRezorty.h"

#include "product/core/CodeListRules.h"

CRsRezorty::CRsRezorty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Rezorty"));
    AddKeyColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddGuidColumn(QStringLiteral("gRezortu"), &m_gRezortu);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeRezortu"));
    SetIdentifierColumn(QStringLiteral("IdeRezortu"));
    AddColumn(QStringLiteral("NazRezortu"), &m_strNazRezortu);
    // This is a second rule beside the one on IdeRezortu, not a part of it: within a node, "01 A"
    // and "02 A" already clash on the name A.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazRezortu"));
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
    AddColumn(QStringLiteral("KodRezortu"), &m_strKodRezortu);
}

QString CRsRezortyPlatny::GetBaseFilter() const
{
    return CCodeListRules::ValidRowsFilter(CRsRezorty::GetBaseFilter(), GetSourceName());
}
