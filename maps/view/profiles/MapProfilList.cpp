/*
 * Defines the columns, templates and commands of the profile list, with two hand-overs that go
 * through the object returned by QelGetParam. StoreRecord puts the current key there, and
 * AddFromStored later reads it back as the source of a copy. ShowInMap writes the key and a
 * display mode there and then opens the map template. The copying is a free function that works on
 * the list view passed to it.
 */
#include "maps/view/profiles/MapProfilList.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/TrCopyMapPodkl.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/MapPodklCopyDialog.h"
#include "product/core/QelParam.h"
#include "product/core/ZakrModes.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelEntityCaptions.h"

CMapProfilList::CMapProfilList()
    : CEntityList({
          .columns =
              {
                  {.column = "NazMapPodkl", .captionId = kCapNazMapProfil, .align = kColumnLeft, .width = 300},
                  {.column = "IdeMapPodkl", .captionId = kCapIdeMapProfil, .align = kColumnLeft, .width = 110},
                  {.column = "MapPodkl.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 500},
                  {.column = "MapPodkl.JeZLokal", .captionId = kCapJeZLokal, .align = kColumnCentre, .width = 60},
                  {.column = "varNazSourPodkl",
                   .captionId = kCapKodSourPodkl,
                   .align = kColumnCentre,
                   .width = 120,
                   .computed = true},
              },
          .auditTable = "MapPodkl",
          .keyColumns = {"KodSourPodkl"},
          .reportId = kRptMapProfilReport,
          .detailId = kTplMapProfilForm,
          .newId = kTplMapProfilFormAdd,
      })
{
    SetMemoryBar(true);
}

bool CMapProfilList::AcceptRecord(CRsMapPodkl& profiles)
{
    profiles.Initialize();
    return true;
}

// Without a set key the earlier remembered profile stays in place; it is not overwritten with an
// empty one.
void CMapProfilList::StoreRecord()
{
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        param->SetMemoryMapProfil(GetCurrentKey());
}

// A remembered key of zero or below counts as nothing remembered, whatever the base class answers.
bool CMapProfilList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    return CEntityList::CanAddFromStored() && param && param->GetMemoryMapProfil() > 0;
}

// Tests the remembered key again, so a call that did not go through CanAddFromStored does nothing
// when no profile is stored.
void CMapProfilList::AddFromStored()
{
    if (const CQelParam* param = QelGetParam(); param && param->GetMemoryMapProfil() > 0)
        QelCopyMapProfileInto(*this, param->GetMemoryMapProfil());
}

// When Execute returns false, the function leaves at once and the list is not reloaded.
void QelCopyMapProfileInto(CZyrListView& list, long source)
{
    CTrCopyMapPodkl copy(source, &list, &CMapPodklCopyDialog::Ask);
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewKey(); key > 0) {
        // Opened on the list's own database, because that is the connection on which the new row
        // has to become visible before the reload. A list without a recordset passes null.
        CRsMapPodkl copied(list.GetRecordset() ? list.GetRecordset()->GetDatabase() : nullptr);
        copied.InitializeWithoutLookups();
        copied.OpenWaitForRows(key);
    }
    // Sent only after the wait above; reloading earlier could read the list without the new
    // profile. It is also sent when the new key is not positive, where there is no row to wait
    // for.
    ZyrSendCommand(&list, kCmdReload);
}

bool CMapProfilList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdShowInMap) {
        ShowInMap();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CMapProfilList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdShowInMap) {
        // ShowInMap works on the current key alone, so the command is offered for exactly one
        // selected row.
        cmdUI.Enable(GetSelectedCount() == 1 && ZyrIsSetKey(GetCurrentKey()));
        return true;
    }
    return CEntityList::OnUpdateCommand(cmdUI);
}

void CMapProfilList::ShowInMap()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key))
        return;
    // The group and the mode must be set before the template is opened, since the request itself
    // carries only the calling view.
    QelGetParam()->SetZakrGroup(key);
    QelGetParam()->SetZakrMode(kZakrModeDataTypes);
    CZyrParamCreate request;
    request.m_pCallerView = this;
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kCmdShowDataInMap, &request);
}
