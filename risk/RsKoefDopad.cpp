#include "risk/RsKoefDopad.h"

CRsKoefDopad::CRsKoefDopad(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KoefDopad"));
    SetKeyMember(&m_nKoefDopad);
    SetKeyColumn(QStringLiteral("nKoefDopad"));
    SetGuidColumn(&m_gKoefDopad, QStringLiteral("gKoefDopad"));
    AddColumn(QStringLiteral("nKoefDopad"), &m_nKoefDopad);
    AddColumn(QStringLiteral("gKoefDopad"), &m_gKoefDopad, 255);
    AddColumn(QStringLiteral("nKoefSkup"), &m_nKoefSkup);
    AddColumn(QStringLiteral("KodKoefDopad"), &m_nKodKoefDopad);
    AddColumn(QStringLiteral("KoefDopad"), &m_dKoefDopad);
    AddColumn(QStringLiteral("NazKoefDopad"), &m_strNazKoefDopad, 255);
}

CRsKoefDopadNasobici::CRsKoefDopadNasobici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetBaseFilter(QStringLiteral("KodKoefDopad = 0"));
}

CRsKoefDopadDelici::CRsKoefDopadDelici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetBaseFilter(QStringLiteral("KodKoefDopad = 1"));
}
