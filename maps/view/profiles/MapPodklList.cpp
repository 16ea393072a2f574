/*
 * Lists the background layers and lets one of them be remembered and copied later. The remembered
 * key lives in the shared CQelParam object, not in the list: StoreRecord writes it,
 * CanAddFromStored tests it and AddFromStored passes it to QelCopyMapProfileInto.
 */
#include "maps/view/profiles/MapPodklList.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapProfilList.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"

CMapPodklList::CMapPodklList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazMapPodkl", .captionId = kCapNazMapPodkl, .align = kColumnLeft, .width = 300},
                  {.column = "IdeMapPodkl", .captionId = kCapIdeMapPodkl, .align = kColumnLeft, .width = 80},
                  {.column = "MapPodkl.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 500},
              },
          .auditTable = "MapPodkl",
          .reportId = kRptMapPodklReport,
          .detailId = kTplMapPodklForm,
          .newId = kTplMapPodklFormAdd,
      })
{
    SetMemoryBar(true);
}

bool CMapPodklList::AcceptRecord(CRsMapPodkl& basemaps)
{
    basemaps.Initialize();
    return true;
}

bool CMapPodklList::CanShowDetail()
{
    return CEntityList::CanShowDetail() && IsOwnNodeList();
}

void CMapPodklList::StoreRecord()
{
    // Without a set key in the current row the layer remembered before is kept.
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        param->SetMemoryMapPodkl(GetCurrentKey());
}

bool CMapPodklList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    // A remembered key counts only above zero; without a parameter object there is nothing to
    // copy.
    return CEntityList::CanAddFromStored() && param && param->GetMemoryMapPodkl() > 0;
}

void CMapPodklList::AddFromStored()
{
    // The key is tested again here, so a call without CanAddFromStored before it does nothing when
    // no layer is remembered.
    if (const CQelParam* param = QelGetParam(); param && param->GetMemoryMapPodkl() > 0)
        QelCopyMapProfileInto(*this, param->GetMemoryMapPodkl());
}
