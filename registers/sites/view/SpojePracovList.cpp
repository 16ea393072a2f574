/*
 * Fills the contact rows inside a workplace form with a column set of their own. The recordset
 * comes from the caller and goes straight to the contact list base, so this class only changes
 * which columns appear.
 */
#include "registers/sites/view/SpojePracovList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapNazTypuSpoje, .align = kColumnLeft, .width = 80},
    {.column = "KodSpoje", .captionId = kCapKodSpoje, .align = kColumnLeft, .width = 300},
    {.column = "PopisSpoje", .captionId = kCapPopisSpoje, .align = kColumnLeft, .width = 300},
    {.column = "PorCisSpoje", .captionId = kCapPor, .align = kColumnCentre, .width = 50},
    {.column = "JeKrizovy", .captionId = kCapJeKrizovy, .align = kColumnCentre, .width = 70},
    {.column = "Spoje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Spoje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSpojePracovList::CSpojePracovList(CZyrRecordset* pSet) : CSpojeList(pSet) {}

void CSpojePracovList::DefineColumns()
{
    // The list base's columns, without the person and organisation flags of the contact list.
    CSpojeList::CEntityList::DefineColumns();
    // Qualifying the call above with CEntityList steps over CSpojeList's own DefineColumns; an
    // unqualified base call would bring that list's columns in beside these.
    AddColumns(kColumns);
}
