/*
 * Holds the list of qualification codes with their texts and sorts codes into the groups behind a
 * traffic point's type flags. Lookup between code and text goes through the list, where the first
 * two characters of a text are its code. The group tests don't consult the list but carry their
 * own literal codes, so a code added to the list joins no group until it is also written into the
 * tests that apply.
 */
#include "registers/railway/KodKvalif.h"

#include <initializer_list>

namespace {

// Compares the whole string, so "2" or "21 " doesn't match "21". An empty code is in no group.
bool IsOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* member : codes) {
        if (code == QLatin1StringView(member))
            return true;
    }
    return false;
}

} // namespace

// The two-digit prefix is part of the data: GetText and GetCode cut it off with left(2). It also
// keeps apart entries whose wording is the same, such as "21-odbočka" and "25-odbočka".
CKodKvalif::CKodKvalif()
    : CCodeList({"01-stanice (z přepravního hlediska blíže neurčená)",
                 "03-dopravna s výkonem dopravní služby podle předpisu D3",
                 "07-samostatné tarifní místo ve stanici",
                 "08-obvod DVM nebo staniční kolejová skupina",
                 "11-výhybna",
                 "20-odbočení ve stanici nebo v jiném DVM",
                 "21-odbočka",
                 "22-odbočka a nákladiště",
                 "23-odbočka a zastávka",
                 "24-odbočka, nákladiště a zastávka",
                 "25-odbočka",
                 "26-odbočka a nákladiště",
                 "27-odbočka a zastávka",
                 "28-odbočka, nákladiště a zastávka",
                 "29-odbočení vlečky z širé trati",
                 "32-hradlo a nákladiště",
                 "33-hradlo a zastávka",
                 "34-hradlo, nákladiště a zastávka",
                 "35-automatické hradlo",
                 "36-automatické hradlo a nákladiště",
                 "37-automatické hradlo a zastávka",
                 "38-automatické hradlo, nákladiště a zastávka",
                 "41-hláska",
                 "42-hláska a nákladiště",
                 "43-hláska a zastávka",
                 "44-hláska, nákladiště a zastávka",
                 "51-nákladiště",
                 "52-nákladiště a zastávka",
                 "61-zastávka",
                 "62-zastávka v obvodu stanice",
                 "63-zastávka lanové dráhy",
                 "65-zastávka náhradní autobusové dopravy",
                 "66-cestovní kancelář (vydávající jízdní doklady QXR)",
                 "70-skok ve staničení",
                 "71-kolejová křižovatka",
                 "72-kolejová splítka",
                 "73-místo pro odstup nezavěšeného postrku (na širé trati)",
                 "74-hranice třídy sklonu",
                 "75-závorářské stanoviště",
                 "76-jiné dopravní body",
                 "81-samostatné kolejiště vlečky (blíže nespecifikované)",
                 "82-dopravní body mimo území ČR (blíže nespecifikované)",
                 "83-dopravní body využívané jinými provozními úlohami",
                 "91-státní hranice",
                 "92-hranice VÚSC",
                 "93-hranice napájecích soustav",
                 "94-hranice (začátek, konec) DÚ, přičemž bodu nelze přiřadit kód jiný",
                 "95-trasovací bod projektu MELTA, případně bod upřesňující průběh DÚ",
                 "96-hranice OPŘ",
                 "97-hranice OPŘ totožná s hranicí VÚSC"})
{
}

// Scans in list order and returns the full text, prefix included: "11" gives "11-výhybna". An
// empty or one-digit code finds nothing, because two characters are compared. A code that a group
// test accepts may still have no text, as with 31.
QString CKodKvalif::GetText(const QString& code) const
{
    for (const QString& text : m_texts) {
        if (text.left(2) == code)
            return text;
    }
    return QString();
}

// The text must be a list entry as it stands, prefix included. "11-výhybna" gives "11", while
// "výhybna" or a bare "11" gives an empty string.
QString CKodKvalif::GetCode(const QString& text) const
{
    return m_texts.contains(text) ? text.left(2) : QString();
}

bool CKodKvalif::IsVyhybna(const QString& code) const
{
    return IsOneOf(code, {"11"});
}

// The groups overlap, since one point can combine several functions: 24 is accepted here and also
// by IsOdbocka and IsNakladiste, and 38 here, by IsNakladiste and by IsHradlo. A caller must
// therefore ask each test separately and not stop at the first that accepts.
bool CKodKvalif::IsZastavka(const QString& code) const
{
    return IsOneOf(code, {"23", "24", "27", "28", "33", "34", "37", "38", "43", "44", "52", "61", "62", "63", "65"});
}

// Takes in the whole range 20 to 29, so 29, the branching of a siding from the open line, counts
// here as well as in IsOdbVlecky.
bool CKodKvalif::IsOdbocka(const QString& code) const
{
    return IsOneOf(code, {"20", "21", "22", "23", "24", "25", "26", "27", "28", "29"});
}

bool CKodKvalif::IsNakladiste(const QString& code) const
{
    return IsOneOf(code, {"22", "24", "26", "28", "32", "34", "36", "38", "42", "44", "51", "52"});
}

// 31 has no text in the list, but a row that a peer wrote with it is a block post.
bool CKodKvalif::IsHradlo(const QString& code) const
{
    return IsOneOf(code, {"31", "32", "33", "34", "35", "36", "37", "38"});
}

bool CKodKvalif::IsHlaska(const QString& code) const
{
    return IsOneOf(code, {"41", "42", "43", "44"});
}

bool CKodKvalif::IsOdbVlecky(const QString& code) const
{
    return IsOneOf(code, {"29"});
}

// Wider than IsOdbVlecky by 81, the separate siding yard, which is not a branching.
bool CKodKvalif::IsBodVlecky(const QString& code) const
{
    return IsOneOf(code, {"29", "81"});
}
