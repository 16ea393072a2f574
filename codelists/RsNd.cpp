/*
 * Binds the essential supplies to their table and joins each to its department through a lookup on
 * nRezortu.
 */
#include "codelists/RsNd.h"

#include "codelists/RsRezorty.h"

CRsNd::CRsNd(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nd"));
    AddKeyColumn(QStringLiteral("nNd"), &m_nNd);
    AddGuidColumn(QStringLiteral("gNd"), &m_gNd);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeNd"));
    AddColumn(QStringLiteral("NazNd"), &m_strNazNd);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    // The lookup follows m_nRezortu, which is also the key column of the departments. The new
    // recordset uses the same database and is handed over by unique_ptr.
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
}
