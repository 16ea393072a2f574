/*
 * Lists drawings, narrowed to one group when the context supplies it, and opens them in the map.
 * AcceptRecordset prepares the lookups and the filter. OnShowInMap finds the profile of the
 * current drawing and passes it to ShowDrawing, which the drawing form calls as well. ShowDrawing
 * leaves the keys in the shared CQelParam and then opens the map template, so the parameters must
 * be set first.
 */
#include "maps/view/drawings/MapZakrList.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "mapengine/drawings/RsMapZakrSkup.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"

// The group is read from the context once, at construction, so a later change there does not alter
// this list's filter.
CMapZakrList::CMapZakrList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazMapZakrSkup", .captionId = kCapNazMapZakrSkup, .align = kColumnLeft, .width = 150},
                  {.column = "NazZakr", .captionId = kCapNazZakr, .align = kColumnLeft, .width = 350},
                  {.column = "IdeZakr", .captionId = kCapIdeZakr, .align = kColumnLeft, .width = 100},
                  {.column = "Mer", .captionId = kCapMer, .align = kColumnRight, .width = 80},
                  {.column = "StredX", .captionId = kCapStredX, .align = kColumnRight, .width = 70},
                  {.column = "StredY", .captionId = kCapStredY, .align = kColumnRight, .width = 70},
                  {.column = "NazMapPodkl", .captionId = kCapNazMapPodkl, .align = kColumnLeft, .width = 200},
                  {.column = "MapZakr.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 340},
              },
          .auditTable = "MapZakr",
          .reportId = kRptMapZakrReport,
          .detailId = kTplMapZakrForm,
          .newId = kTplMapZakrFormAdd,
      }),
      m_nGroup(GetContext().CurMapZakrSkup)
{
}

bool CMapZakrList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& drawings = static_cast<CRsMapZakr&>(*pSet);
    drawings.Initialize();
    // The name columns of the profile and the group come from these lookups, so they are marked as
    // used.
    if (drawings.m_pMapPodkl)
        drawings.m_pMapPodkl->SetUsed();
    if (drawings.m_pMapZakrSkup)
        drawings.m_pMapZakrSkup->SetUsed();
    // Without a positive group key no filter is added and drawings of different groups are listed
    // together.
    if (m_nGroup > 0)
        drawings.AddFilter(QStringLiteral("MapZakrSkup.nMapZakrSkup=") + QString::number(m_nGroup));
    return true;
}

bool CMapZakrList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdShowInMap) {
        OnShowInMap();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CMapZakrList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdShowInMap) {
        // The same test guards OnShowInMap, so the command is greyed out when it would do nothing.
        cmdUI.Enable(ZyrIsSetKey(GetCurrentKey()));
        return true;
    }
    return CEntityList::OnUpdateCommand(cmdUI);
}

void CMapZakrList::OnShowInMap()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key))
        return;
    // A second recordset reads the profile, which leaves the list's own cursor in place. Lookups
    // are not needed for one key column.
    CRsMapZakr drawing(m_pSet ? m_pSet->GetDatabase() : nullptr);
    drawing.InitializeWithoutLookups();
    drawing.SetKeyFilter(key);
    if (!drawing.Open())
        return;
    // If the drawing no longer exists the profile is passed as 0.
    const long profile = drawing.IsEOF() ? 0 : drawing.m_nMapPodkl;
    drawing.Close();
    // The list goes along as a source only when several rows are selected; for one row the key is
    // enough.
    ShowDrawing(this, profile, key, 0, GetSelectedCount() > 1 ? this : nullptr);
}

// Static, so a caller needs no list. The last argument may be null.
void CMapZakrList::ShowDrawing(QWidget* caller, long profile, long drawing, long layer, CZyrListView* sourceList)
{
    CQelParam* param = QelGetParam();
    param->SetMapObjKind(kDataTypeDrawing);
    param->SetZakrGroup(profile);
    param->SetZakrId(drawing);
    param->SetZakrFlag(layer);
    CQelShowInMapParam request;
    request.m_pCallerView = caller;
    request.m_pSourceList = sourceList;
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kCmdShowDataInMap, &request);
}
