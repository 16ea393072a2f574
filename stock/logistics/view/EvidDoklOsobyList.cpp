/*
 * Lists the persons of a logistics document in a fixed order and ties adding and deleting to the
 * state of that document. AcceptRecord prepares the recordset, DefineColumns puts the person
 * columns after the inherited ones, and the two permission checks ask about the parent document
 * through the current record set.
 */
#include "stock/logistics/view/EvidDoklOsobyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/view/StockCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorCisEvidDoklOsoby", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "NazOsoby", .captionId = kCapOsobaPov, .align = kColumnLeft, .width = 150},
    {.column = "IdeOsoby", .captionId = kCapIdeOsobyPov, .align = kColumnLeft, .width = 80},
    {.column = "KodSpoje", .captionId = kCapSpojeniPov, .align = kColumnLeft, .width = 120},
    {.column = "NazOrgStrukt2", .captionId = kCapOjPov2, .align = kColumnLeft, .width = 180},
    {.column = "NazOrgStrukt1", .captionId = kCapOjPov1, .align = kColumnLeft, .width = 180},
    {.column = "EvidDoklOsoby.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "EvidDoklOsoby.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

bool CEvidDoklOsobyList::AcceptRecord(CRsEvidDoklOsoby& persons)
{
    // The lookups are left out, so a new column that needs one also needs a different
    // initialisation here.
    persons.InitializeWithoutLookups();
    // Equal numbers keep the order in which the persons were entered.
    persons.SetSort(QStringLiteral("PorCisEvidDoklOsoby, nEvidDoklOsoby"));
    return true;
}

void CEvidDoklOsobyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CEvidDoklOsobyList::CanDelete()
{
    // Both conditions must hold: the inherited check can still refuse when the document is not
    // posted. This class puts no such condition on editing a person.
    return CEntityList::CanDelete() && !EvidDoklIsPostedParentOf(m_pSet);
}

bool CEvidDoklOsobyList::CanAddNew()
{
    return CEntityList::CanAddNew() && !EvidDoklIsPostedParentOf(m_pSet);
}
