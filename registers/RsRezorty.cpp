/*
 * Binds the members of CRsRezorty to table Rezorty, and derives a variant that differs from it
 * only by a fixed base filter.
 */
#include "registers/RsRezorty.h"

CRsRezorty::CRsRezorty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Rezorty"));
    SetKeyMember(&m_nRezortu);
    SetKeyColumn(QStringLiteral("nRezortu"));
    SetGuidColumn(&m_gRezortu, QStringLiteral("gRezortu"));
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddColumn(QStringLiteral("gRezortu"), &m_gRezortu, 255);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu, 255);
    AddColumn(QStringLiteral("NazRezortu"), &m_strNazRezortu, 255);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, 1);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("KodRezortu"), &m_strKodRezortu, 255);
}

CRsRezortyPlatny::CRsRezortyPlatny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // The base constructor has already bound the table. In SQL a NULL JeZruseno does not equal
    // 'N', so such a row is left out too.
    SetBaseFilter(QStringLiteral("JeZruseno = 'N'"));
}
