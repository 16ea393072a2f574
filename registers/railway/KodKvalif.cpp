#include "registers/railway/KodKvalif.h"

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

QString CKodKvalif::GetText(const QString& code) const
{
    for (const QString& text : m_texts) {
        if (text.left(2) == code)
            return text;
    }
    return QString();
}

QString CKodKvalif::GetCode(const QString& text) const
{
    return m_texts.contains(text) ? text.left(2) : QString();
}
