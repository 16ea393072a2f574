/*
 * Lists the municipalities with extended powers and ties the list to COrpForm's template for the
 * detail. The columns come from a static function, usable without a list object, and several
 * captions are the form's own ids, so list and form name those fields alike.
 */
#include "codelists/view/municipalities/OrpList.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/municipalities/OrpForm.h"
#include "framework/ui/lists/ZyrListViewCol.h"

// District and region both have KodCzNuts and NazCzNuts; the prefix tells which of the two a
// column reads.
std::vector<CZyrColumnDecl> COrpList::OrpColumns()
{
    return {
        {.column = "NazOrp", .captionId = COrpForm::kCapNazOrp, .align = kColumnLeft, .width = 200},
        {.column = "IdeOrp", .captionId = kCapIdeOrp, .align = kColumnLeft, .width = 85},
        {.column = "Nuts4.KodCzNuts", .captionId = COrpForm::kCapKodOkresu, .align = kColumnLeft, .width = 80},
        {.column = "Nuts4.NazCzNuts", .captionId = kCapNazOkresu, .align = kColumnLeft, .width = 140},
        {.column = "Nuts3.KodCzNuts", .captionId = COrpForm::kCapKodKraje, .align = kColumnLeft, .width = 80},
        {.column = "Nuts3.NazCzNuts", .captionId = kCapNazKraje, .align = kColumnLeft, .width = 140},
    };
}

COrpList::COrpList()
    : CEntityList({
          .columns = OrpColumns(),
          .auditTable = "Orp",
          .reportId = kRptOrpReport,
          .detailId = kTplOrpForm,
      })
{
}

// COrpForm::CanAddNew makes the same edition test, so the two have to change together.
bool COrpList::CanAddNew()
{
    return CCodeListList::CanAddNew() && !CCodeListRules::IsTpkvEdition();
}
