/*
 * Two lists over the same layer recordset: one sits inside a drawing form, the other stands alone
 * and adds the drawing's name. For both, AcceptRecordset prepares joins and sorting, and
 * DefineColumns adds the visible columns plus the type code behind the computed name. The embedded
 * list also opens a layer's objects, passing the layer key through the global parameter object,
 * and returns the selected keys in row order.
 */
#include "maps/view/drawings/MapZakrVrstvyList.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

// Columns marked computed are not read from the recordset by name. The prefixed names pin a column
// to the layer table, which matters once other tables are joined in.
constexpr CZyrColumnDecl kLayerColumns[] = {
    {.column = "PorVrstvy", .captionId = kCapPorVrstvy, .align = kColumnCentre, .width = 90},
    {.column = "NazZakrVrstvy", .captionId = kCapNazZakrVrstvy, .width = 200},
    {.column = "varNazKodTypuDat", .captionId = kCapTypDatVrstvy, .width = 150, .computed = true},
    {.column = "JeZobrazit", .captionId = kCapJeZobrazit, .align = kColumnCentre, .width = 70},
    {.column = "DatZakrVrstvy", .captionId = kCapDatZakrVrstvy, .width = 120},
    {.column = "MapZakrVrstvy.Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "MapZakrVrstvy.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "MapZakrVrstvy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

constexpr CZyrColumnDecl kAllLayerColumns[] = {
    {.column = "NazZakr", .captionId = kCapNazZakr, .width = 150},
    {.column = "PorVrstvy", .captionId = kCapPorVrstvy, .align = kColumnCentre, .width = 90},
    {.column = "NazZakrVrstvy", .captionId = kCapNazZakrVrstvy, .width = 200},
    {.column = "varNazKodTypuDat", .captionId = kCapTypDatVrstvy, .width = 150, .computed = true},
    {.column = "JeZobrazit", .captionId = kCapJeZobrazit, .width = 70},
    {.column = "DatZakrVrstvy", .captionId = kCapDatZakrVrstvy, .width = 120},
    {.column = "MapZakrVrstvy.Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "MapZakrVrstvy.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "MapZakrVrstvy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// Walks up from the list's parent to the nearest record form, however many plain widgets lie
// between. Null means the list is not inside a form, and OpenDetail then has nothing to save.
CZyrRecordView* HostForm(QWidget* list)
{
    for (QWidget* parent = list->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = dynamic_cast<CZyrRecordView*>(parent))
            return form;
    }
    return nullptr;
}

} // namespace

bool CMapZakrVrstvyListCtrl::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    // Runs only after the base class has accepted the set; a refused set is left without this
    // sort.
    pSet->Initialize();
    pSet->SetSort(QStringLiteral("nMapZakr, PorVrstvy"));
    return true;
}

void CMapZakrVrstvyListCtrl::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kLayerColumns);
    // The data type's name is computed from its code.
    AddKeyColumn(QStringLiteral("KodTypuDat"));
}

void CMapZakrVrstvyListCtrl::OpenDetail()
{
    CZyrRecordView* form = HostForm(this);
    // A form being edited is saved first, and a failed save keeps the user in the form. A form in
    // browse state is not saved.
    if (form && form->GetState() != CZyrRecordView::kBrowse && !form->SaveRecord())
        return;
    // Read after the save, so it is the key of the row that is current then. An unset key, as in
    // an empty list, opens nothing.
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key))
        return;
    // The request below carries no key, so the layer has to be put into the global parameters
    // before the document opens.
    QelGetParam()->SetZakrFlag(key);
    CZyrParamCreate request;
    OpenDocument(kTplMapZakrObjList, &request);
}

std::vector<long> CMapZakrVrstvyListCtrl::GetSelectedKeys() const
{
    std::vector<int> rows;
    if (const QItemSelectionModel* selection = selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows())
            rows.push_back(index.row());
    }
    // Qt does not promise selectedRows in row order. Rows picked as 7, 2, 5 become 2, 5, 7, and
    // the keys follow that order. With no selection model the result is empty.
    std::ranges::sort(rows);
    std::vector<long> keys;
    for (const int row : rows)
        keys.push_back(GetRowKey(row));
    return keys;
}

bool CMapZakrVrstvyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& layers = static_cast<CRsMapZakrVrstvy&>(*pSet);
    layers.Initialize();
    // The joined sets are switched on from the outside in: the layer set is initialized first,
    // then its drawing, and the drawing's own m_pMapPodkl is looked at only after the drawing's
    // Initialize.
    if (CRsMapZakr* drawing = layers.m_pMapZakr) {
        drawing->SetUsed();
        drawing->Initialize();
        if (drawing->m_pMapPodkl)
            drawing->m_pMapPodkl->SetUsed();
    }
    layers.SetSort(QStringLiteral("NazZakr, PorVrstvy"));
    return true;
}

void CMapZakrVrstvyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kAllLayerColumns);
    // Needed here too, because this list shows the same computed type name.
    AddKeyColumn(QStringLiteral("KodTypuDat"));
}
