/*
 * Binds the columns of table CzNuts to members. The two further classes set the source names Nuts3
 * and Nuts4, which lets one query use the table for region and district at once.
 */
#include "registers/RsCzNuts.h"

CRsCzNuts::CRsCzNuts(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzNuts"));
    SetKeyMember(&m_nCzNuts);
    SetKeyColumn(QStringLiteral("nCzNuts"));
    SetGuidColumn(&m_gCzNuts, QStringLiteral("gCzNuts"));
    AddColumn(QStringLiteral("nCzNuts"), &m_nCzNuts);
    AddColumn(QStringLiteral("gCzNuts"), &m_gCzNuts, 255);
    AddColumn(QStringLiteral("KodCzNuts"), &m_strKodCzNuts, 255);
    AddColumn(QStringLiteral("NazCzNuts"), &m_strNazCzNuts, 255);
}

CRsCzNuts3::CRsCzNuts3(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // Conditions such as Nuts3.NazCzNuts rely on this exact name.
    SetSourceName(QStringLiteral("Nuts3"));
}

CRsCzNuts4::CRsCzNuts4(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("Nuts4"));
}
