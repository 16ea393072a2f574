/*
 * Lays out the list of car series with their technical data and names the templates for a new
 * series, its detail and the report. The constructor does the template part; DefineColumns adds
 * the long column table and then one key column. That last step matters because the kind of car is
 * shown as text worked out from a number, and the number itself is not among the visible columns.
 * No filter or join is set up in this file, so the rows come as the base class delivers them.
 */
#include "registers/railway/view/vlaky/VlakyVozyList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {

// The columns run in groups: identity and notes, speed, weight and dimensions, places, load data,
// doors, roof openings, floor and equipment, then the update stamp. Doors come as two parallel
// groups of four, type, width, height and count, the second with the suffix C; a change to one
// group usually concerns the other. Quantities are aligned right, codes and texts left. An entry
// marked computed has no stored column of that name behind it: varDruhVozu gets its text from
// DruhVozu, so it must not be used as a column name in a filter.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeRadyVozu", .captionId = kCapIdeRadyVozu, .align = kColumnLeft, .width = 90},
    {.column = "varDruhVozu", .captionId = kCapDruhVozu, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "NazRadyVozu", .captionId = kCapNazRadyVozu, .align = kColumnLeft, .width = 200},
    {.column = "Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
    {.column = "KonstrSkup", .captionId = kCapKonstrSkup, .align = kColumnLeft, .width = 110},
    {.column = "CisInterval", .captionId = kCapCisInterval, .align = kColumnLeft, .width = 110},
    {.column = "MaxRychlostVozu", .captionId = kCapMaxRychlostVozu, .align = kColumnRight, .width = 80},
    {.column = "HmoVozu", .captionId = kCapHmoVozu, .align = kColumnRight, .width = 80},
    {.column = "SirkaVozu", .captionId = kCapSirkaVozu, .align = kColumnRight, .width = 115},
    {.column = "VyskaVozu", .captionId = kCapVyskaVozu, .align = kColumnRight, .width = 120},
    {.column = "DelkaVozu", .captionId = kCapDelkaVozu, .align = kColumnRight, .width = 165},
    {.column = "RozvorVozu", .captionId = kCapRozvorVozu, .align = kColumnRight, .width = 60},
    {.column = "MnoVozu", .captionId = kCapMnoVozu, .align = kColumnRight, .width = 80},
    {.column = "MnoOddSezeni", .captionId = kCapMnoOddSezeni, .align = kColumnRight, .width = 125},
    {.column = "MnoOddLezeni", .captionId = kCapMnoOddLezeni, .align = kColumnRight, .width = 120},
    {.column = "MnoMistSezeni", .captionId = kCapMnoMistSezeni, .align = kColumnRight, .width = 110},
    {.column = "MnoMistStani", .captionId = kCapMnoMistStani, .align = kColumnRight, .width = 100},
    {.column = "MnoLuzek", .captionId = kCapMnoLuzek, .align = kColumnRight, .width = 80},
    {.column = "MnoNaprav", .captionId = kCapMnoNaprav, .align = kColumnRight, .width = 80},
    {.column = "HmoLoznaA100", .captionId = kCapHmoLoznaA100, .align = kColumnRight, .width = 150},
    {.column = "HmoLoznaB100", .captionId = kCapHmoLoznaB100, .align = kColumnRight, .width = 150},
    {.column = "HmoLoznaC100", .captionId = kCapHmoLoznaC100, .align = kColumnRight, .width = 150},
    {.column = "HmoLoznaC90", .captionId = kCapHmoLoznaC90, .align = kColumnRight, .width = 150},
    {.column = "HmoLoznaD100", .captionId = kCapHmoLoznaD100, .align = kColumnRight, .width = 150},
    {.column = "LoznaDelkaVozu", .captionId = kCapLoznaDelkaVozu, .align = kColumnRight, .width = 110},
    {.column = "LoznaSirkaVozu", .captionId = kCapLoznaSirkaVozu, .align = kColumnRight, .width = 110},
    {.column = "LoznaPlochaVozu", .captionId = kCapLoznaPlochaVozu, .align = kColumnRight, .width = 110},
    {.column = "LoznyProstorVozu", .captionId = kCapLoznyProstorVozu, .align = kColumnRight, .width = 110},
    {.column = "TypDveriVozu", .captionId = kCapTypDveriVozu, .align = kColumnLeft, .width = 110},
    {.column = "SirkaDveriVozu", .captionId = kCapSirkaDveriVozu, .align = kColumnRight, .width = 110},
    {.column = "VyskaDveriVozu", .captionId = kCapVyskaDveriVozu, .align = kColumnRight, .width = 110},
    {.column = "MnoDveriVozu", .captionId = kCapMnoDveriVozu, .align = kColumnRight, .width = 80},
    {.column = "TypDveriVozuC", .captionId = kCapTypDveriVozuC, .align = kColumnLeft, .width = 110},
    {.column = "SirkaDveriVozuC", .captionId = kCapSirkaDveriVozuC, .align = kColumnRight, .width = 110},
    {.column = "VyskaDveriVozuC", .captionId = kCapVyskaDveriVozuC, .align = kColumnRight, .width = 110},
    {.column = "MnoDveriVozuC", .captionId = kCapMnoDveriVozuC, .align = kColumnRight, .width = 80},
    {.column = "OtvorStresniMno", .captionId = kCapOtvorStresniMno, .align = kColumnRight, .width = 160},
    {.column = "OtvorStresniPrum", .captionId = kCapOtvorStresniPrum, .align = kColumnRight, .width = 160},
    {.column = "OtvorStresniVyska", .captionId = kCapOtvorStresniVyska, .align = kColumnRight, .width = 170},
    {.column = "OtvorStresniSirka", .captionId = kCapOtvorStresniSirka, .align = kColumnRight, .width = 170},
    {.column = "VyskaPodlahyTKVozu", .captionId = kCapVyskaPodlahyTKVozu, .align = kColumnRight, .width = 110},
    {.column = "VymenRezimVozu", .captionId = kCapVymenRezimVozu, .align = kColumnLeft, .width = 110},
    {.column = "TypPodlahyVozu", .captionId = kCapTypPodlahyVozu, .align = kColumnLeft, .width = 110},
    {.column = "DoplVybavaVozu", .captionId = kCapDoplVybavaVozu, .align = kColumnLeft, .width = 110},
    {.column = "VlakyVozy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyVozy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// Only template ids are set here; the columns wait for DefineColumns. The detail template is also
// the one that the holder form opens from its "O řadě více" button, so that form and this list
// lead to the same series form.
CVlakyVozyList::CVlakyVozyList()
{
    SetNewTemplateId(kTplVlakyVozyFormAdd);
    SetDetailTemplateId(kTplVlakyVozyForm);
    SetReportTemplateId(kRptVlakyVozyReport);
}

// Adding a column takes just a new entry in kColumns, unless its value is computed. A computed one
// also needs its source column in the row, as DruhVozu is for varDruhVozu; without it the text
// would have nothing to be worked out from.
void CVlakyVozyList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The table is a constant with static storage duration, so its entries and their string
    // literals outlive any list built from them.
    AddColumns(kColumns);
    // The kind's number stands behind the computed kind name of each row.
    AddKeyColumn(QStringLiteral("DruhVozu"));
}
