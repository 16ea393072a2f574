/*
 * Sets up the list of report templates and its commands: its forms, columns and sorting, copying
 * by way of a remembered key, and sending the selected rows. Storing only puts the current key
 * into the shared parameter object; adding from it later runs a copy transaction, waits for the
 * new row and reloads the list. Commands other than sending go on to the base class.
 */
#include "notify/view/HlasSablList.h"

#include "app/core/QelCommandIds.h"
#include "app/core/QelParam.h"
#include "app/entity/QelParamCreate.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "framework/ui/ZyrMessageBox.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/view/HlasCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazHlas", .captionId = kCapNazHlas, .width = 300},
    {.column = "IdeHlas", .captionId = kCapIdeHlas, .width = 100},
    {.column = "KomVypln", .captionId = kCapKomVypln, .width = 300},
    {.column = "KomTermin", .captionId = kCapKomTermin, .width = 200},
    {.column = "KomPredl", .captionId = kCapKomPredl, .width = 200},
    {.column = "KdoPredkl", .captionId = kCapKdoPredkl, .width = 200},
    {.column = "KdoPrebir", .captionId = kCapKdoPrebir, .width = 200},
    {.column = "KdoNavedomi", .captionId = kCapKdoNavedomi, .width = 200},
    {.column = "Hlas.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Hlas.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CHlasSablList::CHlasSablList()
{
    SetDetailTemplateId(kTplHlasSablForm);
    SetNewTemplateId(kTplHlasSablFormAdd);
    SetReportTemplateId(kRptHlasSablReport);
    SetMemoryBar(true);
}

// The base class may refuse the recordset, so the cast and the setup come only after it has
// agreed.
bool CHlasSablList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& templates = static_cast<CRsHlasSabl&>(*pSet);
    templates.Initialize();
    templates.RemoveUnusedLookups();
    templates.SetSort(QStringLiteral("Hlas.NazHlas"));
    return true;
}

void CHlasSablList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

// Without a saved current row nothing is stored, and a key remembered earlier stays in place.
void CHlasSablList::StoreRecord()
{
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        param->SetMemoryHlas(GetCurrentKey());
}

bool CHlasSablList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    return CEntityList::CanAddFromStored() && param && param->GetMemoryHlas() > 0;
}

// Checks the stored key again, as it may be called without CanAddFromStored. A copy that fails or
// is cancelled ends here without a reload.
void CHlasSablList::AddFromStored()
{
    const CQelParam* param = QelGetParam();
    if (!param || param->GetMemoryHlas() <= 0)
        return;
    CTrCopyHlas copy(param->GetMemoryHlas(), this);
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewReportKey(); key > 0) {
        // Reads through the list's own database, since that is the connection on which the reload
        // must find the copy.
        CRsHlas copied(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
        copied.InitializeWithoutLookups();
        copied.OpenWaitForRows(key);
    }
    // Has to follow the wait, or the reloaded list could lack the new template.
    ZyrSendCommand(this, kCmdReload);
}

bool CHlasSablList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdSendTemplates)
        return CEntityList::OnCommand(nId, argument);
    // An empty selection is answered with a warning and counts as handled, so the base class does
    // not see the command.
    if (GetSelectedCount() == 0) {
        ZyrMessageBox(QStringLiteral("Není vybrán žádný záznam !"), MB_OK | MB_ICONWARNING);
        return true;
    }
    // The chosen templates travel through the transfer command in its mode for a preset record list.
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_nExportMode = kExportModeTemplates;
    OpenDocument(kCmdTransfer, &request);
    return true;
}

bool CHlasSablList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdSendTemplates)
        return CEntityList::OnUpdateCommand(cmdUI);
    // Sending is offered under the same condition as deleting.
    cmdUI.Enable(CanDelete());
    return true;
}
