#pragma once

#include "product/core/CodeList.h"

// The enumerations of the program's fixed code columns, each its texts in code order.

// MapPodkl.KodSourPodkl: coordinate system of a map background.
struct CKodSourPodkl : CCodeList
{
    CKodSourPodkl() : CCodeList({"S-JTSK", "WGS-84"}) {}
};
// Osoby.KodBezpProv: security clearance of a person.
struct CKodBezpProv : CCodeList
{
    CKodBezpProv() : CCodeList({"Ne", "Vyhrazené", "Doklad o bezp. způsob.", "Důvěrné", "Tajné", "Přísně tajné"}) {}
};
// Osoby.KodBezpPouc: security instruction; Osoby.KodZvlSku: membership of a special group.
struct CKodBezpPouc : CCodeList
{
    CKodBezpPouc() : CCodeList({"Ne", "Ano"}) {}
};
struct CKodZvlSku : CCodeList
{
    CKodZvlSku() : CCodeList({"Ne", "Ano"}) {}
};
// Smlouvy.KodSmluvniUrovne: contract level ("Hlavni" is stored without its accent).
struct CKodSmluvniUrovne : CCodeList
{
    CKodSmluvniUrovne() : CCodeList({"Neuvedena", "Hlavni dodavatel", "Subdodavatel"}) {}
};
// SitPar.KodSitPar: value kind of a situation-report parameter.
struct CKodSitPar : CCodeList
{
    CKodSitPar() : CCodeList({"Text", "Číslo", "Datum"}) {}
};
// Fulfilment state of a task, a task requirement and a remote task.
struct CKodStavu : CCodeList
{
    CKodStavu() : CCodeList({"Neplněno", "Plněno", "Splněno"}) {}
};
// VzdKod.KodVzdKod: kind of a remote code.
struct CKodVzdKod : CCodeList
{
    CKodVzdKod() : CCodeList({"Vyrozumění", "Řešení"}) {}
};
// VzdAkt.StavVzdAkt: state of a remote activation.
struct CStavVzdAkt : CCodeList
{
    CStavVzdAkt()
        : CCodeList({"Vloženo", "Čeká na potvrzení", "Nepotvrzeno", "Potvrzeno", "Chyba při aktivaci", "Aktivováno"})
    {
    }
};
// Sending state of a task requirement and of a remote task.
struct CKodZasl : CCodeList
{
    CKodZasl()
        : CCodeList({"Nezasílat", "K zaslání", "Chyba při zaslání", "Zasláno", "Obdrženo", "K přijetí",
                     "Chyba při přijetí", "Přijato"})
    {
    }
};
// KoefDopad.KodKoefDopad: how an impact coefficient applies.
struct CKodKoefDopad : CCodeList
{
    CKodKoefDopad() : CCodeList({"Násobící", "Dělící"}) {}
    // All texts joined with ", ", for the message on a coefficient kind that is none of them.
    QString JoinTexts() const { return m_texts.join(QStringLiteral(", ")); }
};

// Enumerations of the columns of other registers whose combos are declared with these.

// Calculation of stock amounts in a plan.
struct CKodCalc : CCodeList
{
    CKodCalc()
        : CCodeList({"Celkem z maximálního množství", "Po skladech z maximálního množství",
                     "Celkem z aktuálního množství", "Po skladech z aktuálního množství"})
    {
    }
};
// Kind of a task: its own activity or a delivery.
struct CKodUkolu : CCodeList
{
    CKodUkolu() : CCodeList({"Vlastní činnost", "Dodávka"}) {}
};
// Designation of a node.
struct CKodUrceniTpkv : CCodeList
{
    CKodUrceniTpkv()
        : CCodeList({"Je TPKV řídící", "Je pro PZ a ZHP", "Je pro QMT", "Je TPKV QMT řídící", "Je pro pobočky ZUKA",
                     "Je pro manažery ZUKA"})
    {
    }
};
// Text lines of a name tag.
struct CKodJmenovky : CCodeList
{
    CKodJmenovky()
        : CCodeList({"Prázdný řádek", "Jméno a příjmení s tituly", "Příjmení a jméno s tituly", "Název organizace",
                     "Název org. jednotky", "Ident. org. jednotky", "Název funkce", "Název zdroje", "Ident. zdroje",
                     "Název skupiny", "Ident. skupiny", "Poř. číslo ve skupině", "Ident. pracoviště",
                     "Název pracoviště", "Místnost pracoviště", "Místnost ZKPN osoby"})
    {
    }
};
// Function of a traction vehicle in a train.
struct CFunkceVozidla : CCodeList
{
    CFunkceVozidla()
        : CCodeList({"0-vlakové", "1-přípřež", "2-první postrk", "3-druhý postrk", "4-vložené HV",
                     "5-k službě pohotové", "6-nedefinováno", "7-nečinné", "8-vlakové na konci vlaku"})
    {
    }
};
// Kind of a wagon.
struct CDruhVozu : CCodeList
{
    CDruhVozu() : CCodeList({"Nákladní", "Osobní"}) {}
};
// State of a stock operation, of a stock request, and kind of a store.
struct CKodUkonu : CCodeList
{
    CKodUkonu() : CCodeList({"Požadavek", "Dokončeno", "Zrušeno"}) {}
};
struct CKodPoz : CCodeList
{
    CKodPoz()
        : CCodeList({"Naskladnění", "Naskladněno", "Vyskladnění", "Vyskladněno", "Částečně vyskladněno", "Zrušeno",
                     "Povolení ke vstupu"})
    {
    }
};
struct CKodSkladu : CCodeList
{
    CKodSkladu() : CCodeList({"Temperovaný vnitřní", "Netemperovaný vnitřní", "Volná plocha nekrytá"}) {}
};
// Routes of mobile resources shown in the map, and which of their points.
struct CKodZobrazeni : CCodeList
{
    CKodZobrazeni() : CCodeList({"Bez tras", "Všechny trasy", "Trasy podle datumu", "Dnešní trasy"}) {}
};
struct CKodHistBody : CCodeList
{
    // Two blanks before a one-digit number keep the texts aligned.
    CKodHistBody() : CCodeList({"Každý", "Každý  2.", "Každý  4.", "Každý 10.", "Každý 30.", "Každý 60."}) {}
};
// Periods of a repeated report, and kinds of messages.
struct CObdobi : CCodeList
{
    CObdobi() : CCodeList({"-", "Den", "Týden", "Měsíc", "Čtvrtletí", "Pololetí", "Rok"}) {}

    // The text of a stored period; empty for NULL. Any other code is a fault of the caller and
    // throws std::invalid_argument.
    QString GetText(long code) const;
};
// ZpravyOde.TypZpravy: kind of a queued message, each bound to one built-in contact type of Typy.
struct CTypZpravy : CCodeList
{
    CTypZpravy() : CCodeList({"E-MAIL", "SMS", "FAX", "HLAS"}) {}

    // The GUID of the contact type of the message type; empty for NULL or a code outside 0 to 3.
    static QString GetContactTypeGuid(long code);
    // The message-type text of a contact-type GUID (exact comparison); empty for any other GUID.
    QString GetTextOfContactType(const QString& guid) const;
};
// ZpravyOde.StavZpravy: sending state of a queued message; the program writes only 0.
struct CStavZpravy : CCodeList
{
    CStavZpravy() : CCodeList({"K zaslání", "Zasláno", "Chyba při zaslání", "Obdrženo", "Odpovězeno"}) {}
};
// Shp.KodMapObj: kind of a map object.
struct CKodMapObj : CCodeList
{
    CKodMapObj() : CCodeList({"Bod", "Úsek", "Plocha"}) {}
};
// EvidInventSkup.KodUctSkup: accounting group of a stock item.
struct CKodUctSkup : CCodeList
{
    CKodUctSkup()
        : CCodeList({"Nezařazeno", "PKW.01 - účelové disponibilní - u", "PKW.02 - vyčleněné - v",
                     "PKW.03 - komerční nájmy a výpůjčky mimo krizi - d",
                     "PKW.04 - výdej na krizi bez rozlišení podle jednotlivých krizí - k",
                     "ZRU.01 - rezervy ve výpujčce (zrušeno)", "ZRU.02 - rezervy v obměně a záměně (zrušeno)",
                     "ZRU.03 - rezervy odeslané ke zpracování (zrušeno)", "ZRU.04 - zboží na cestě (zrušeno)",
                     "MAJ.21 - stavby a budovy - b", "MAJ.31 - pozemky - p",
                     "MAJ.22 - samostatné movité věci a soubory movitých věcí - s",
                     "MAJ.28 - drobný dlouhodobý hmotný majetek - h", "MAJ.18 - drobný dlouhodobý nehmotný majetek - n",
                     "PKW.05 - vydané k řešení mimořádných událostí - m",
                     "PKW.06 - vydané do opravy a údržby, k revizi, TZH, atp., nad 24 hodin - o",
                     "PKW.12 - na prodej, obměny, záměny - z", "PKW.13 - prostředky vyjmuté z pohotovosti - w"})
    {
    }
    // The lower-case letter that ends the text of a group in use; "-" for a group without one
    // ("Nezařazeno" and the cancelled groups); empty for a code outside the list.
    static QString GetSymbol(long code);
    // The code of the text (exact comparison); 0, not grouped, for any other text.
    static long GetCode(const QString& text);
    // The code of the group of the symbol (exact, case-sensitive); 0 for any other symbol.
    static long CodeFromSymbol(const QString& symbol);
    // The standard inventory-group name of the symbol; "Nezařazeno" for any other symbol.
    static QString InventSkupNameFromSymbol(const QString& symbol);
    // The accounting-group text of a standard inventory-group name (exact comparison); empty for any
    // other name.
    static QString InventSkupToUctSkupText(const QString& name);
    // The standard inventory-group names in their order.
    static QStringList InventSkupNames();
};
// EvidDokl.KodDuvodu: reason of a stock document.
struct CKodDuvodu : CCodeList
{
    CKodDuvodu()
        : CCodeList({"Rozhodnutí", "Smlouva", "Zápis", "Ostatní", "Obměna", "Bezfakturační obměna", "Půjčka", "Záměna",
                     "Doplnění PKW", "Rotační smlouva", "Humanitární pomoc", "Trvalé uvolnění",
                     "Revize, oprava, servis", "Meziskladový přesun", "Chybový doklad", "Trvalá nepotřebnost",
                     "Nájem, výpůjčka, zápůjčka"})
    {
    }
    // The title line of a document's reason: a decision with its decision number, a contract or a
    // record with the other number; empty for any other reason or without the number.
    static QString GetTitlePrefix(const QString& reason, const QString& number, const QString& decisionNumber);
};
// EvidDokl.KodEvidDokl: kind of a stock document.
struct CKodEvidDokl : CCodeList
{
    CKodEvidDokl()
        : CCodeList({"Příjemka", "Výdejka", "Protokol", "Převodka", "Požadavek OSS", "Naskl.přík.", "Naskladnění",
                     "Vyskl.přík.", "Vyskladnění", "Povol. ke vst."})
    {
    }
};
// The kinds and sending states of the documents and decisions sent to the reserve register system, read by code
// with the same rule.
struct CDocumentKindTexts : CCodeList
{
    CDocumentKindTexts() : CCodeList({"Nový", "Storno", "Opravný"}) {}
};
struct CTransferStateTexts : CCodeList
{
    CTransferStateTexts() : CCodeList({"Vloženo", "Připraveno", "Nelze zaslat", "Zasláno"}) {}
};
// EvidDokl.KodEvidTypu: movement type of a receipt, and of an issue.
struct CKodEvidTypuPri : CCodeList
{
    CKodEvidTypuPri() : CCodeList({"P-přeúčtování", "PP-výpůjčka", "PP-oprava"}) {}
};
struct CKodEvidTypuVyd : CCodeList
{
    CKodEvidTypuVyd()
        : CCodeList(
              {"Ú-přeúčtování", "Ú-bezúplatný převod", "Ú-odprodej", "Ú-fyzická likvidace", "PÚ-zápůjčka", "PÚ-oprava"})
    {
    }
};
// EvidDokl.KodCdk: a yes or no that may also not apply.
struct CKodCdk : CCodeList
{
    CKodCdk() : CCodeList({"Ano", "Ne", "Nezávádí se"}) {}
};
// Osoby.Hodnost: military rank; code 0 is no rank.
struct CKodHodnosti : CCodeList
{
    CKodHodnosti()
        : CCodeList({"",
                     "vojín",
                     "svobodník",
                     "desátník",
                     "četař",
                     "rotný",
                     "rotmistr",
                     "nadrotmistr",
                     "štábní rotmistr",
                     "podpraporčík",
                     "praporčík",
                     "nadpraporčík",
                     "štábní praporčík",
                     "podporučík",
                     "poručík",
                     "nadporučík",
                     "kapitán",
                     "major",
                     "podplukovník",
                     "plukovník",
                     "brigádní generál",
                     "generálmajor",
                     "generálporučík",
                     "armádní generál"})
    {
    }
};
