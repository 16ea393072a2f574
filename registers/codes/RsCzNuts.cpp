#include "registers/codes/RsCzNuts.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsCzNuts::CRsCzNuts(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("CzNuts"));
    SetNodeOwned(false);
    SetKeyMember(&m_nCzNuts);
    SetKeyColumn(QStringLiteral("nCzNuts"));
    SetGuidColumn(&m_gCzNuts, QStringLiteral("gCzNuts"));
    AddColumn(QStringLiteral("nCzNuts"), &m_nCzNuts);
    AddColumn(QStringLiteral("gCzNuts"), &m_gCzNuts, kTextLength);
    AddColumn(QStringLiteral("KodCzNuts"), &m_strKodCzNuts, kTextLength);
    AddColumn(QStringLiteral("NazCzNuts"), &m_strNazCzNuts, kTextLength);
    SetLookupOwned(false);
    SetLookupFind(true);
    SetLookupUpdate(false);
    SetLookupInsert(false);
}

CRsCzNuts3::CRsCzNuts3(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("Nuts3"));
}

CRsCzNuts4::CRsCzNuts4(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetSourceName(QStringLiteral("Nuts4"));
}
