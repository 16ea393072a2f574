/*
 * Lists sent messages and puts chosen ones back in the sending queue. AcceptRecord prepares the
 * query with its lookups, filter and order, and DefineColumns picks the columns by edition. After
 * that the list is driven by commands: the periodic one reloads it on a newer change, and the
 * resend one rewrites the state of the selected rows and then asks for a reload. Commands not
 * handled here go on to CEntityList.
 */
#include "notify/view/messages/ZpravyOdeList.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsZyrEvent.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

// The TPKV edition leaves out the delivery, the addressee's details and the parts, and widens the texts.
struct SColumn
{
    CZyrColumnDecl decl;
    int tpkvWidth; // 0: not in that edition
};

// The width inside the declaration holds outside the TPKV edition, the number after it within
// TPKV: the message text is 260 wide in one and 450 in the other, while DatDoruceni, with 0, is
// left out of TPKV.
constexpr SColumn kColumns[] = {
    {{.column = "IdeZpravy", .captionId = kCapIdeZpravy, .width = 50}, 50},
    {{.column = "varStav", .captionId = kCapStavZpravy, .align = kColumnCentre, .width = 130, .computed = true}, 130},
    {{.column = "DatOdeslani", .captionId = kCapZaslano, .width = 130}, 130},
    {{.column = "DatDoruceni", .captionId = kCapObdrzeno, .width = 130}, 0},
    {{.column = "ZpravyOde.TextZpravy", .captionId = kCapText, .width = 260}, 450},
    {{.column = "varTyp", .captionId = kCapTypZpravy, .width = 50, .computed = true}, 50},
    {{.column = "KodSpoje", .captionId = kCapKodSpoje, .width = 150}, 150},
    {{.column = "Adresat", .captionId = kCapAdresat, .width = 200}, 300},
    {{.column = "IdeOsobyAdr", .captionId = kCapIdeOsoby, .width = 80}, 0},
    {{.column = "NazOrgAdr", .captionId = kCapNazOrg, .width = 150, .sort = "NazOrgAdr, Adresat"}, 0},
    {{.column = "Potvrdit", .captionId = kCapPotvrdit, .align = kColumnCentre, .width = 55}, 0},
    {{.column = "DatVytvoreni", .captionId = kCapDatVytvoreni, .width = 120}, 120},
    {{.column = "MultiPor", .captionId = kCapMultiPor, .align = kColumnCentre, .width = 50}, 0},
    {{.column = "MultiMno", .captionId = kCapMultiMno, .align = kColumnCentre, .width = 45}, 0},
    {{.column = "IdeSms", .captionId = kCapIdeSms, .width = 70}, 0},
    {{.column = "VzdAkt.IdeVzdAkt", .captionId = kCapIdeVzdAkt, .width = 70}, 0},
    {{.column = "ZpravyOde.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120}, 120},
    {{.column = "ZpravyOde.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120}, 120},
};

} // namespace

CZpravyOdeList::CZpravyOdeList()
{
    // New takes a command id here instead of a form template, so it starts the creation of a
    // notification.
    SetNewTemplateId(kCmdCreateNotification);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CZpravyOdeList::AcceptRecord(CRsZpravyOde& messages)
{
    messages.Initialize();
    // The VzdAkt.IdeVzdAkt column is read through a lookup, so the lookups have to be marked as
    // used before the rows are read.
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{messages.m_pZyrEvent.get(), messages.m_pVzdAkt.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // With activation 12 the list keeps the rows whose nVzdAkt is 12; with 0 or less no term is
    // added here. The source name qualifies the column because the lookups take part in the query
    // too.
    if (const long activation = GetContext().CurVzdAkt; activation > 0)
        messages.AddFilter(
            SqlKeyTerm(messages.GetSourceName() + QStringLiteral(".nVzdAkt"), QLatin1StringView("="), activation));
    messages.SetSort(QStringLiteral("nZpravyOde DESC"));
    return true;
}

void CZpravyOdeList::DefineColumns()
{
    CEntityList::DefineColumns();
    const bool tpkv = IsTpkvEdition();
    std::vector<CZyrColumnDecl> columns;
    for (const SColumn& column : kColumns) {
        if (!tpkv) {
            columns.push_back(column.decl);
        } else if (column.tpkvWidth > 0) {
            // The table is constant, so the TPKV width goes into a copy.
            CZyrColumnDecl narrowed = column.decl;
            narrowed.width = column.tpkvWidth;
            columns.push_back(narrowed);
        }
    }
    AddColumns(columns);
    // Read for the computed texts.
    AddKeyColumn(QStringLiteral("StavZpravy"));
    AddKeyColumn(QStringLiteral("TypZpravy"));
}

void CZpravyOdeList::Resend()
{
    QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        ZyrWarn(QStringLiteral("Není vybrán žádný záznam !"));
        return;
    }
    // Qt promises no order for selectedRows, so the rows are sorted to be queued from top to
    // bottom as displayed.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QString question = QStringLiteral("Přejete si opravdu ") + QString::number(selected.size()) +
                             QStringLiteral(" vyrozumění znovu zaslat?");
    if (ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    try {
        for (const QModelIndex& index : selected) {
            // Each message gets its own recordset, opened by the key of its row, so the list's own
            // recordset and its position are left alone.
            CRsZpravyOde message(nullptr);
            message.InitializeWithoutLookups();
            message.SetKeyFilter(GetRowKey(index.row()));
            // A message may have gone since the list was loaded; its row is passed over and the
            // others still follow.
            if (!message.Open() || message.IsEOF())
                continue;
            message.Edit();
            // Nothing is sent from here: setting the state to 0 is all that queues the message
            // again, and its other fields are not touched.
            message.m_nStavZpravy = 0;
            message.Update();
        }
    } catch (const CDBException& e) {
        ZyrShowDbError("CZpravyOdeList::Resend", e);
        return;
    }
    ZyrShowMessage(EZyrMessage::Information, QStringLiteral("Vybraná vyrozumění byla zařazena k opětovnému zaslání!"));
    // The rows on screen show the old state until they are read again.
    ZyrSendCommand(this, kCmdReload);
}

bool CZpravyOdeList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdResend:
        Resend();
        return true;
    case kCmdPeriodic:
        ReloadOnNewerChange();
        return true;
    default:
        return CEntityList::OnCommand(nId, argument);
    }
}

bool CZpravyOdeList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdResend) {
        // Resending is offered under the same condition as deleting.
        cmdUI.Enable(CanDelete());
        return true;
    }
    return CEntityList::OnUpdateCommand(cmdUI);
}
