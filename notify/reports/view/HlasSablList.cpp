/*
 * Shows the template recordset as a list sorted by name and adds two jobs to it: pasting a held
 * report as a new template and sending the selected rows through the transfer command. StoreRecord
 * puts the current key into the shared CQelParam, and CanAddFromStored and AddFromStored read it
 * back from there. SendTemplates turns the selection into a list of keys and a file name, then
 * opens the transfer with this list as the caller.
 */
#include "notify/reports/view/HlasSablList.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/ZyrFolders.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/TrCopyHlas.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasTextColumns.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelParamCreate.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazHlas", .captionId = kCapNazHlas, .width = 300},
    {.column = "IdeHlas", .captionId = kCapIdeHlas, .width = 100},
};

constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "Hlas.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Hlas.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// The transfer file of the chosen templates: the node's order number (0 when it has none) is left
// out when the node row was not found.
QString TransferFileName(const long* nodeOrder, int count)
{
    // With order number 7 and 3 templates the name is "Situacni_sablony_7_3.nst"; an unset order
    // number gives "Situacni_sablony_0_3.nst", and a null pointer gives "Situacni_sablony_3.nst".
    QString name = QStringLiteral("Situacni_sablony");
    if (nodeOrder)
        name += u'_' + QString::number(ZyrIsSetKey(*nodeOrder) ? *nodeOrder : 0);
    return name + u'_' + QString::number(count) + QStringLiteral(".nst");
}

// The word after the number of records in a Czech question.
QString RecordsWord(int count)
{
    // Czech has three forms here: 1 gives "záznam", 2 to 4 give "záznamy", and 5 or more, also 22,
    // give "záznamů". The leading space belongs to the word, since the caller appends it straight
    // to the number.
    if (count == 1)
        return QStringLiteral(" záznam");
    return count >= 2 && count <= 4 ? QStringLiteral(" záznamy") : QStringLiteral(" záznamů");
}

} // namespace

CHlasSablList::CHlasSablList()
{
    SetDetailTemplateId(kTplHlasSablForm);
    SetNewTemplateId(kTplHlasSablFormAdd);
    SetReportTemplateId(kRptHlasSablReport);
    SetMemoryBar(true);
}

bool CHlasSablList::AcceptRecord(CRsHlasSabl& templates)
{
    templates.Initialize();
    templates.RemoveUnusedLookups();
    templates.SetSort(QStringLiteral("Hlas.NazHlas"));
    return true;
}

void CHlasSablList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    AddColumns(kHlasTextColumns);
    AddColumns(kAuditColumns);
}

void CHlasSablList::StoreRecord()
{
    // A row without a set key, such as in an empty list, leaves the key already held untouched.
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        param->SetMemoryHlas(GetCurrentKey());
}

bool CHlasSablList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    return CEntityList::CanAddFromStored() && param && param->GetMemoryHlas() > 0;
}

void CHlasSablList::AddFromStored()
{
    // The same test as in CanAddFromStored is repeated, because the command is not bound to have
    // asked it first. The held key is only read here, so the next paste can use it again.
    const CQelParam* param = QelGetParam();
    if (!param || param->GetMemoryHlas() <= 0)
        return;
    CTrCopyHlas copy(param->GetMemoryHlas(), this);
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewReportKey(); key > 0) {
        CRsHlas copied(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
        copied.InitializeWithoutLookups();
        copied.OpenWaitForRows(key);
    }
    // The reload follows every successful copy, even one that reports no new key.
    ZyrSendCommand(this, kCmdReload);
}

void CHlasSablList::SendTemplates()
{
    // One index comes back per selected row, so the size is the number of templates and not of
    // cells.
    QModelIndexList selected = selectionModel()->selectedRows();
    const int count = int(selected.size());
    if (count == 0) {
        ZyrWarn(QStringLiteral("Není vybrán žádný záznam !"));
        return;
    }
    const QString question = QStringLiteral("Přejete si opravdu ") + QString::number(count) + RecordsWord(count) +
                             QStringLiteral(" odeslat?");
    // No is the preset answer, and anything but Yes ends the command before a query is made.
    if (ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    // The file carries the own node's order number: without the node row there is nothing to send from.
    CQelParam* param = QelGetParam();
    CRsUzle node(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
    node.InitializeWithoutLookups();
    node.SetKeyFilter(param ? param->GetOwnNode() : 0);
    if (!node.Open())
        return;
    // The order number and the end-of-data state are taken before Close, while the recordset still
    // stands on its row.
    const long order = node.m_nPorUzlu;
    const bool found = !node.IsEOF();
    node.Close();

    // The chosen templates travel through the transfer command in its mode for a preset record list.
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_nExportMode = kExportModeTemplates;
    request.m_strFileName = GetDesktopFolder() + TransferFileName(found ? &order : nullptr, count);
    // The selection model promises no order of its rows, so they are sorted to send the templates
    // as the list shows them.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected) {
        // A key met twice is sent once, at the place of its first row.
        const long key = GetRowKey(index.row());
        if (std::find(request.m_recordKeys.begin(), request.m_recordKeys.end(), key) == request.m_recordKeys.end())
            request.m_recordKeys.push_back(key);
    }
    OpenDocument(kCmdTransfer, &request);
}

bool CHlasSablList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdSendSelected)
        return CEntityList::OnCommand(nId, argument);
    SendTemplates();
    return true;
}

bool CHlasSablList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdSendSelected)
        return CEntityList::OnUpdateCommand(cmdUI);
    // Availability follows CanDelete, not the selection; an empty selection is answered by the
    // warning in SendTemplates.
    cmdUI.Enable(CanDelete());
    return true;
}
