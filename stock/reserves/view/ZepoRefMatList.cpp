/*
 * Compares imported materials with their reference means in one wide list. The records are
 * prepared by CZepoImportMatList::Prepare, so the join and the sort by name are the same as in the
 * list of imported materials; what differs is the set of columns and the detail. OpenDetail is not
 * overridden here, so a row is opened through the detail template set in the constructor, the form
 * where the means is chosen.
 */
#include "stock/reserves/view/ZepoRefMatList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "stock/reserves/view/ZepoImportMatList.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// Each compared value stands as a pair, ZepoMat first and ZepoProstr right after it, so that a
// difference can be seen side by side; keep the two together when adding one. There are 11 such
// pairs among the 28 columns. The price index, the manual mark and the last-change columns come
// from the material alone, and the two difference flags are computed, not read from a table. The
// array shares its name with the one in the imported list but is private to its own file.
constexpr CZyrColumnDecl kMaterialColumns[] = {
    {.column = "ZepoMat.NazProstr", .captionId = kCapNazProstrZepo, .align = kColumnLeft, .width = 200},
    {.column = "ZepoProstr.NazProstr", .captionId = kCapNazProstrRef, .align = kColumnLeft, .width = 200},
    {.column = "ZepoMat.JeRucne", .captionId = kCapJeRucne, .align = kColumnCentre, .width = 55},
    {.column = "varJeRozdilNaz", .captionId = kCapJeRozdilNaz, .align = kColumnCentre, .width = 75, .computed = true},
    {.column = "varJeRozdilJiny", .captionId = kCapJeRozdilJiny, .align = kColumnCentre, .width = 75, .computed = true},
    {.column = "ZepoMat.IdeMJ", .captionId = kCapMJZepo, .align = kColumnLeft, .width = 50},
    {.column = "ZepoProstr.IdeMJ", .captionId = kCapMJRef, .align = kColumnLeft, .width = 50},
    {.column = "ZepoMat.KodSkp", .captionId = kCapSkpZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.KodSkp", .captionId = kCapSkpRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.CenIndex", .captionId = kCapCenIndexZepo, .align = kColumnRight, .width = 80},
    {.column = "ZepoMat.IdeNd", .captionId = kCapCndZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeNd", .captionId = kCapCndRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeCzCpa", .captionId = kCapCzCpaZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeCzCpa", .captionId = kCapCzCpaRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.Jkpov", .captionId = kCapJkpovZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.Jkpov", .captionId = kCapJkpovRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeUcelUziti", .captionId = kCapPkwZepo, .align = kColumnLeft, .width = 100},
    {.column = "ZepoProstr.IdeUcelUziti", .captionId = kCapPkwRef, .align = kColumnLeft, .width = 100},
    {.column = "ZepoMat.IdeMJMan", .captionId = kCapMJManZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.IdeMJMan", .captionId = kCapMJManRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJMan", .captionId = kCapKoefManZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstr.KoefMJMan", .captionId = kCapKoefManRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoMat.IdeMJPom", .captionId = kCapMJPomZepo, .align = kColumnLeft, .width = 60},
    {.column = "ZepoProstr.IdeMJPom", .captionId = kCapMJPomRef, .align = kColumnLeft, .width = 60},
    {.column = "ZepoMat.KoefMJPom", .captionId = kCapKoefPomZepo, .align = kColumnLeft, .width = 80},
    {.column = "ZepoProstr.KoefMJPom", .captionId = kCapKoefPomRef, .align = kColumnLeft, .width = 80},
    {.column = "ZepoMat.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "ZepoMat.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

// Only a detail and a report template are set, with none for a new record, which agrees with
// CanAddNew returning false.
CZepoRefMatList::CZepoRefMatList()
{
    SetDetailTemplateId(kTplZepoRefMatForm);
    SetReportTemplateId(kRptRefTpkvMatReport);
}

bool CZepoRefMatList::AcceptRecord(CRsZepoMat& materials)
{
    // The ZepoProstr half of the columns rests on the join made in this call; without it those
    // columns would have no source.
    CZepoImportMatList::Prepare(materials);
    return true;
}

// The entity list's own columns are defined first, and the material columns are added after them.
void CZepoRefMatList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kMaterialColumns);
}
