#include "measures/RsKataList.h"

namespace {

// The long texts of the outside tables, read whole as text.
constexpr int kLongText = 65535;

} // namespace

CRsKataList::CRsKataList(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("tblKataList"));
    AddKeyColumn(QStringLiteral("IDKatListu"), &m_nIDKatListu);
    AddColumn(QStringLiteral("OpatreniCislo"), &m_strOpatreniCislo);
    AddColumn(QStringLiteral("Schvaluje"), &m_strSchvaluje);
    AddColumn(QStringLiteral("KodSU"), &m_strKodSU);
    AddColumn(QStringLiteral("PopisOpatreni"), &m_strPopisOpatreni);
    AddColumn(QStringLiteral("PravniNormy"), &m_strPravniNormy, kLongText);
    AddColumn(QStringLiteral("PozadSilyPro"), &m_strPozadSilyPro);
    AddColumn(QStringLiteral("PozadDodavky"), &m_strPozadDodavky);
    AddColumn(QStringLiteral("datum"), &m_datum);
    AddColumn(QStringLiteral("DalsiInformace"), &m_strDalsiInformace, kLongText);
}

CRsKataPostup::CRsKataPostup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("tblPostupPlneni"));
    AddKeyColumn(QStringLiteral("IDPostupPlneni"), &m_nIDPostupPlneni);
    AddColumn(QStringLiteral("IDKatListu"), &m_nIDKatListu);
    AddColumn(QStringLiteral("PorCislo"), &m_nPorCislo);
    AddColumn(QStringLiteral("Cinnost"), &m_strCinnost, kLongText);
    AddColumn(QStringLiteral("Narizuje"), &m_strNarizuje);
    AddColumn(QStringLiteral("Provadi"), &m_strProvadi);
    AddColumn(QStringLiteral("Soucinnost"), &m_strSoucinnost);
    AddColumn(QStringLiteral("KodStavu"), &m_strKodStavu);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn, kLongText);
}

CRsKataNcrs::CRsKataNcrs(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("tblNCRS"));
    AddKeyColumn(QStringLiteral("IDNATO"), &m_nIDNATO);
    AddColumn(QStringLiteral("IDKatListu"), &m_nIDKatListu);
    AddColumn(QStringLiteral("KodNCRS"), &m_strKodNCRS);
    AddColumn(QStringLiteral("NazevNCRS"), &m_strNazevNCRS);
}

CRsKataNcrsCis::CRsKataNcrsCis(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("tblcisNCRS"));
    AddKeyColumn(QStringLiteral("ID"), &m_nID);
    AddColumn(QStringLiteral("KodNCRS"), &m_strKodNCRS);
    AddColumn(QStringLiteral("NazevNCRS"), &m_strNazevNCRS);
}

CRsKataZkratky::CRsKataZkratky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("tblZkratky"));
    AddKeyColumn(QStringLiteral("IDzkratky"), &m_nIDzkratky);
    AddColumn(QStringLiteral("IDKatListu"), &m_nIDKatListu);
    AddColumn(QStringLiteral("Zkratka"), &m_strZkratka);
    AddColumn(QStringLiteral("NazevZkratky"), &m_strNazevZkratky);
}
