/*
 * The constructor names the outside view, ties its columns to the members and makes the recordset
 * read-only. A caller then sets the filter and the sort order, opens it and finds the values of
 * the current row in the members.
 */
#include "registers/radevi/RsQelzyrOsoby.h"

CRsQelzyrOsoby::CRsQelzyrOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("QELZYR_OSOBY"));
    // Each name belongs to the member beside it. Nearly all members are plain texts, so two
    // swapped ones would still compile and silently exchange their values.
    AddColumn(QStringLiteral("ADRESA_TYP"), &m_strAdresaTyp);
    AddColumn(QStringLiteral("TITUL_PRED"), &m_strTitulPred);
    AddColumn(QStringLiteral("JMENO"), &m_strJmeno);
    AddColumn(QStringLiteral("PRIJMENI"), &m_strPrijmeni);
    AddColumn(QStringLiteral("TITUL_ZA"), &m_strTitulZa);
    AddColumn(QStringLiteral("OSOBNI_CISLO"), &m_strOsobniCislo);
    AddColumn(QStringLiteral("ULICE"), &m_strUlice);
    AddColumn(QStringLiteral("CISLO_POP"), &m_strCisloPop);
    AddColumn(QStringLiteral("CISLO_ORIENT"), &m_strCisloOrient);
    AddColumn(QStringLiteral("PSC"), &m_strPsc);
    AddColumn(QStringLiteral("OBEC"), &m_strObec);
    AddColumn(QStringLiteral("CAST_OBCE"), &m_strCastObce);
    AddColumn(QStringLiteral("POSTA"), &m_strPosta);
    AddColumn(QStringLiteral("ORGJ_NAZEV"), &m_strOrgjNazev);
    AddColumn(QStringLiteral("ORGJ_KOD"), &m_strOrgjKod);
    AddColumn(QStringLiteral("NAZEV_FUNKCE"), &m_strNazevFunkce);
    AddColumn(QStringLiteral("LINKA"), &m_strLinka);
    AddColumn(QStringLiteral("MOBIL_PRAC"), &m_strMobilPrac);
    AddColumn(QStringLiteral("MOBIL_PRIV"), &m_strMobilPriv);
    AddColumn(QStringLiteral("EMAIL_PRAC"), &m_strEmailPrac);
    AddColumn(QStringLiteral("EMAIL_PRIV"), &m_strEmailPriv);
    // The one column bound to a date; the others arrive as text, numbers and postcodes included.
    AddColumn(QStringLiteral("DATUM_NAROZ"), &m_datDatumNaroz);
    AddColumn(QStringLiteral("RODNE_CISLO"), &m_strRodneCislo);
    SetReadOnly(true);
}
