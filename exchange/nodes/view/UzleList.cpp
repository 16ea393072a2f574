/*
 * Fills the node list's columns for the running edition, decides which row may be deleted and has
 * the main window reload after a deletion. Both constructors tie the list to its detail form
 * template, and the report template is set just before the base class's initial update. A deletion
 * runs through the base class; when that succeeds, the code waits on the database until the node
 * row is gone and then sends the reload command. The free functions keep no state and ask the
 * shell application anew on each call.
 */
#include "exchange/nodes/view/UzleList.h"

#include "exchange/nodes/view/NodeCaptionIds.h"
#include "exchange/view/ExchangeTemplateIds.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/bases/BaseForm.h"
#include "product/entity/bases/BaseList.h"

#include <QWidget>

namespace {

// These two stand apart from kColumns so that kTpkvColumn can go between them: the TPKV edition
// shows it third, any other edition shows PorUzlu there.
constexpr CZyrColumnDecl kLeadingColumns[] = {
    {.column = "Uzle.nUzlu", .captionId = kCapCisloUzlu, .align = kColumnCentre, .width = 60},
    {.column = "JeSkryt", .captionId = kCapJeSkryt, .align = kColumnCentre, .width = 60},
};
constexpr CZyrColumnDecl kTpkvColumn = {
    .column = "varNazUrceniTpkv", .captionId = kCapNazUrceniTpkv, .align = kColumnLeft, .width = 125, .computed = true};
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorUzlu", .captionId = kCapPorUzlu, .align = kColumnCentre, .width = 45},
    {.column = "NazUzlu", .captionId = kCapNazUzlu, .align = kColumnLeft, .width = 200},
    {.column = "EmailUzlu", .captionId = kCapEmailUzlu, .align = kColumnLeft, .width = 300},
    {.column = "gUzlu", .captionId = kCapGidUzlu, .align = kColumnLeft, .width = 250},
    {.column = "DatImpSoub", .captionId = kCapDatImpSoub, .align = kColumnLeft, .width = 160},
    {.column = "NazImpSoub", .captionId = kCapNazImpSoub, .align = kColumnLeft, .width = 400},
    {.column = "DatExpSoubDb", .captionId = kCapDatExpSoubDb, .align = kColumnLeft, .width = 160},
    {.column = "NazExpSoubDb", .captionId = kCapNazExpSoubDb, .align = kColumnLeft, .width = 400},
    {.column = "DatKontTpkv", .captionId = kCapDatKontTpkv, .align = kColumnLeft, .width = 160},
    {.column = "MnoKontTpkv", .captionId = kCapMnoKontTpkv, .align = kColumnRight, .width = 160},
    {.column = "ProcChybKontTpkv", .captionId = kCapProcChybKontTpkv, .align = kColumnRight, .width = 160},
    {.column = "ParKontTpkv", .captionId = kCapParKontTpkv, .align = kColumnLeft, .width = 160},
    {.column = "PubKeyUzlu", .captionId = kCapPubKeyUzlu, .align = kColumnLeft, .width = 400},
    {.column = "Uzle.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Uzle.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

bool NodeUsersDefined()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* version = app ? app->GetAppVersion() : nullptr;
    // A missing shell or version counts as "users defined", so CanDelete then goes on to the key
    // check.
    return !version || version->UsersDefined();
}

void ReloadAfterNodeDeleted(CZyrDatabase* database, long node)
{
    CRsUzle nodes(database);
    // Without the base filter the wait looks for the row itself; a row merely hidden by a filter
    // could not be told from a deleted one.
    nodes.DisableBaseFilter();
    nodes.OpenWaitForNoRows(node);
    nodes.Close();
    // Only after the wait, so that the reload does not read the node back while its row still
    // exists.
    ReloadMainWindow();
}

void ReloadMainWindow()
{
    const CQelShellApp* app = QelGetShellApp();
    if (QWidget* main = app ? app->GetMainWindow() : nullptr)
        ZyrSendCommand(main, kCmdReload);
}

CUzleList::CUzleList()
{
    SetDetailTemplateId(kTplUzleForm);
}

CUzleList::CUzleList(CZyrRecordset* pSet) : CZyrClientListView(pSet)
{
    SetDetailTemplateId(kTplUzleForm);
}

void CUzleList::OnInitialUpdate()
{
    SetReportTemplateId(kRptUzleReport);
    CZyrClientListView::OnInitialUpdate();
}

bool CUzleList::CanDelete()
{
    if (!NodeUsersDefined())
        return false;
    const long node = GetCurrentKey();
    return node > 0 && !CRsUzle::IsOwnNode(node);
}

bool CUzleList::DeleteRecord()
{
    // Read before the deletion, because afterwards the current row is no longer the deleted node.
    const long node = GetCurrentKey();
    if (!CZyrClientListView::DeleteRecord())
        return false;
    // These conditions guard only the reload; the deletion has already succeeded and the result is
    // true either way.
    if (node > 0 && !CRsUzle::IsOwnNode(node) && m_pSet)
        ReloadAfterNodeDeleted(m_pSet->GetDatabase(), node);
    return true;
}

void CUzleList::DefineColumns()
{
    auto add = [this](const CZyrColumnDecl& column) {
        const QString name = QString::fromUtf8(column.column);
        if (column.computed)
            AddComputedColumn(name, column.captionId, column.align, column.width);
        else
            AddColumn(name, column.captionId, column.align, column.width);
    };
    for (const CZyrColumnDecl& column : kLeadingColumns)
        add(column);
    if (IsTpkvEdition())
        add(kTpkvColumn);
    for (const CZyrColumnDecl& column : kColumns)
        add(column);
    // Added in every edition, unlike kTpkvColumn, and after all displayed columns.
    AddKeyColumn(QStringLiteral("Uzle.KodUrceniTpkv"));
}
