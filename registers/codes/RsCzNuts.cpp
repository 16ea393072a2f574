/*
 * Binds the shared table CzNuts and gives it two derived classes that differ only in source name.
 */
#include "registers/codes/RsCzNuts.h"

CRsCzNuts::CRsCzNuts(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzNuts"));
    SetNodeOwned(false);
    AddKeyColumn(QStringLiteral("nCzNuts"), &m_nCzNuts);
    AddGuidColumn(QStringLiteral("gCzNuts"), &m_gCzNuts);
    AddColumn(QStringLiteral("KodCzNuts"), &m_strKodCzNuts);
    AddColumn(QStringLiteral("NazCzNuts"), &m_strNazCzNuts);
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

// A query joining regions and districts reads CzNuts twice, so each join needs its own alias;
// columns and lookup policy come from the base constructor.
CRsCzNuts3::CRsCzNuts3(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("Nuts3"));
}

CRsCzNuts4::CRsCzNuts4(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("Nuts4"));
}
