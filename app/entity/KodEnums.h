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
