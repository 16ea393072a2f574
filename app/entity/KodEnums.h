#pragma once

#include "app/entity/CodeList.h"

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
};
struct CTypZpravy : CCodeList
{
    CTypZpravy() : CCodeList({"E-MAIL", "SMS", "FAX", "HLAS"}) {}
};
