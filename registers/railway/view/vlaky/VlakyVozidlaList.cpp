/*
 * Lays out the list of traction-vehicle series and names the templates it works with. The
 * constructor sets the templates for a new row, a row's detail and the report, while DefineColumns
 * adds the column table to what the base class defines. No joins or filters are set up here.
 */
#include "registers/railway/view/vlaky/VlakyVozidlaList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"

namespace {

// Codes and texts are aligned left and quantities right. Column names must match those the vehicle
// form binds, as both work on the same record type.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeRadyVozidla", .captionId = kCapIdeRadyVozidla, .align = kColumnLeft, .width = 60},
    {.column = "NazRadyVozidla", .captionId = kCapNazRadyVozidla, .align = kColumnLeft, .width = 200},
    {.column = "Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
    {.column = "VyskaVozidla", .captionId = kCapVyskaVozidla, .align = kColumnRight, .width = 70},
    {.column = "SirkaVozidla", .captionId = kCapSirkaVozidla, .align = kColumnRight, .width = 70},
    {.column = "HmoVozidla", .captionId = kCapHmoVozidla, .align = kColumnRight, .width = 90},
    {.column = "MaxRychlostVozidla", .captionId = kCapMaxRychlostVozidla, .align = kColumnRight, .width = 140},
    {.column = "DelkaVozidla", .captionId = kCapDelkaVozidla, .align = kColumnRight, .width = 160},
    {.column = "MnoMistSezeni", .captionId = kCapMnoMistSezeni, .align = kColumnRight, .width = 110},
    {.column = "MnoMistStani", .captionId = kCapMnoMistStani, .align = kColumnRight, .width = 100},
    {.column = "VlakyVozidla.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "VlakyVozidla.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// The new and detail ids are the same two that CVlakyVozidlaForm passes to its base, so a renamed
// template has to change in both places.
CVlakyVozidlaList::CVlakyVozidlaList()
{
    SetNewTemplateId(kTplVlakyVozidlaFormAdd);
    SetDetailTemplateId(kTplVlakyVozidlaForm);
    SetReportTemplateId(kRptVlakyVozidlaReport);
}

void CVlakyVozidlaList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
