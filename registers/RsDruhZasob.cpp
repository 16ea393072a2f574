/*
 * Binds the columns of table DruhZasob to members and adds a variant that reads only part of its
 * rows.
 */
#include "registers/RsDruhZasob.h"

CRsDruhZasob::CRsDruhZasob(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DruhZasob"));
    SetKeyMember(&m_nDruhZasob);
    SetKeyColumn(QStringLiteral("nDruhZasob"));
    SetGuidColumn(&m_gDruhZasob, QStringLiteral("gDruhZasob"));
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("gDruhZasob"), &m_gDruhZasob, 255);
    AddColumn(QStringLiteral("IdeDruhZasob"), &m_strIdeDruhZasob, 255);
    AddColumn(QStringLiteral("NazDruhZasob"), &m_strNazDruhZasob, 255);
    // One character wide: the variant below compares this flag with 'N'.
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, 1);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv, 255);
}

CRsDruhZasobPlatny::CRsDruhZasobPlatny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // Only an explicit 'N' passes; a row whose flag is null is left out too.
    SetBaseFilter(QStringLiteral("JeZruseno = 'N'"));
}
