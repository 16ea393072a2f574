/*
 * Merges one inventory group into another of the same node and KodUctSkup, then deletes the merged
 * one. DoPrepare checks the group, has the user pick the target, counts the rows concerned and
 * asks for consent. OpenRecordsets must have built the three row sets before Exec, which moves
 * resources, documents and inventories to the target key in turn. The delete comes last, when the
 * rows of this node no longer point to the group. Progress and cancelling run through the same
 * loop that switches the rows.
 */
#include "stock/operations/view/TrWizChangeEvidInventSkup.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/TextHelpers.h"
#include "product/core/KodEnums.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/view/WizChangeEvidInventSkupPage.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/view/StockCaptionIds.h"

#include <stdexcept>
#include <utility>

namespace {

// Falls back to 0 without global parameters; the filters and the ownership check all use this one
// value, so they agree on the node.
long OwnNode()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return param ? param->GetOwnNode() : 0;
}

bool AskWithSheet(CWizChangeEvidInventSkupPage& page, QObject* callingWindow)
{
    return COnePageWizard::Run(page, kStrSlouceniSkupiny, callingWindow);
}

// Default for m_progressFactory. Exec does not start without the object it returns.
std::unique_ptr<CZyrProgressCallback> OpenProgress(QObject* parent)
{
    return CZyrProgressStatus::Open(ZyrUiString(kStrSlouceniSkupinyProgress), parent);
}

const QString kCancelled = QStringLiteral("Předčasné ukončení uživatelem!");

} // namespace

// The group and holder row sets are made here and not in OpenRecordsets, because DoPrepare already
// needs them. An empty ask falls back to the sheet.
CTrWizChangeEvidInventSkup::CTrWizChangeEvidInventSkup(QObject* callingWindow, long groupKey, Ask ask)
    : CZyrTransaction(callingWindow), m_nGroupKey(groupKey), m_ask(ask ? std::move(ask) : Ask(&AskWithSheet)),
      m_progressFactory(&OpenProgress), m_pGroup(std::make_unique<CRsEvidInventSkup>()),
      m_pHolder(std::make_unique<CRsEvidInventSkup>())
{
}

// Defaulted in this file, where the row set types are complete, as unique_ptr needs to delete
// them.
CTrWizChangeEvidInventSkup::~CTrWizChangeEvidInventSkup() = default;

// Shared by the counting and the switching of resources and inventories, so both select by the
// same condition.
QString CTrWizChangeEvidInventSkup::GroupFilter() const
{
    return QStringLiteral("nUzlu = ") + QString::number(OwnNode()) + QStringLiteral(" AND nEvidInventSkup = ") +
           QString::number(m_nGroupKey);
}

// A document can refer to the group in three columns. The parentheses matter, since AND binds
// tighter than OR: without them a match in the second or third column would also bring in
// documents of other nodes.
QString CTrWizChangeEvidInventSkup::DoklGroupFilter() const
{
    const QString key = QString::number(m_nGroupKey);
    return QStringLiteral("nUzlu = ") + QString::number(OwnNode()) + QStringLiteral(" AND (nEvidInventSkup = ") + key +
           QStringLiteral(" OR nEvidInventSkup2 = ") + key + QStringLiteral(" OR nEvidInventSkupPln = ") + key +
           QStringLiteral(")");
}

// The checks run from cheap to costly, and each failing one shows its reason where it has one and
// returns false before anything is changed.
bool CTrWizChangeEvidInventSkup::DoPrepare()
{
    CRsEvidInventSkup& group = *m_pGroup;
    group.SetKeyFilter(m_nGroupKey);
    if (!group.Open())
        return false;
    if (group.IsEOF()) {
        group.Close();
        ShowMessage(QStringLiteral("Nelze najít inventurní skupinu určenou pro sloučení!"), EZyrMessage::Warning);
        return false;
    }
    if (group.m_nUzlu != OwnNode()) {
        group.Close();
        ShowMessage(QStringLiteral("Nelze slučovat inventurní skupiny v cizím uzlu!"), EZyrMessage::Warning);
        return false;
    }
    // Counts possible targets: other groups of this node with the same KodUctSkup. With none the
    // page would have nothing to offer, so it is not shown.
    const long partners = m_pHolder->CountWhere(
        QStringLiteral("nUzlu = ") + QString::number(OwnNode()) + QStringLiteral(" AND nEvidInventSkup <> ") +
        QString::number(m_nGroupKey) + QStringLiteral(" AND KodUctSkup = ") + QString::number(group.m_nKodUctSkup));
    if (partners <= 0) {
        ShowMessage(QStringLiteral("Pro sloučení inventurní skupiny:\n'") +
                        ZyrQuotedValue(group.m_strNazEvidInventSkup) +
                        QStringLiteral("'\nnebyla nalezena jiná inv. skupin s účetní skupinou:\n'") +
                        CKodUctSkup().CodeListTextAt(group.m_nKodUctSkup) +
                        QStringLiteral("'.\n\nSloučení inv. skupiny proto nelze použít!"),
                    EZyrMessage::Warning);
        return false;
    }
    if (!RunPage())
        return false;
    {
        // The wait cursor lasts only for this block, so it is gone before the question below
        // appears.
        const CZyrWaitCursor wait;
        CountRecords();
    }
    const long total = GetRecordCount();
    // With no row to switch the command stops here, and the group itself stays as well.
    if (total == 0) {
        ShowMessage(QStringLiteral("Pro zvolenou inv. skupinu nebyl nalezen pro sloučení žádný záznam!"),
                    EZyrMessage::Warning);
        return false;
    }
    if (!AskYesNo(QStringLiteral("Počet nalezených záznamů pro sloučení: ") + QString::number(total) +
                  QStringLiteral("\n\nPřejete si pokračovat ?")))
        return false;
    // The target is taken from the holder row only after the user agreed; Exec works from this
    // copy of the key.
    m_nTargetKey = m_pHolder->m_nEvidInventSkup;
    return true;
}

// The page is local, but it writes the choice into m_pHolder, a member, so DoPrepare can read it
// after the page is gone. False means the row set did not open or the user left the page.
bool CTrWizChangeEvidInventSkup::RunPage()
{
    // The holder row carries the choice only and is never saved.
    m_pHolder->SetEmptyFilter();
    if (!m_pHolder->Open())
        return false;
    m_pHolder->AddNew();
    CWizChangeEvidInventSkupPage page;
    page.SetRecordsets(m_pGroup.get(), m_pHolder.get());
    return m_ask(page, GetCallingWindow());
}

// Uses row sets of its own, as those of the members belong to the work in Exec. A document that
// names the group in two columns is one row and counts once.
void CTrWizChangeEvidInventSkup::CountRecords()
{
    CRsAnZdroje zdroje(nullptr, false);
    m_nZdrojeCount = zdroje.CountWhere(GroupFilter());
    CRsEvidDokl dokl;
    m_nDoklCount = dokl.CountWhere(DoklGroupFilter());
    CRsEvidInvent invent;
    m_nInventCount = invent.CountWhere(GroupFilter());
}

// The first call builds the row sets on the given database, and later calls keep them. Nothing is
// left open on return: SwitchRows sets its filter first and opens each one itself.
bool CTrWizChangeEvidInventSkup::OpenRecordsets(CZyrDatabase* database)
{
    if (!m_pZdroje) {
        m_pZdroje = std::make_unique<CRsAnZdroje>(database, false);
        m_pZdroje->InitializeWithoutLookups();
        m_pDokl = std::make_unique<CRsEvidDokl>(database);
        m_pDokl->InitializeWithoutLookups();
        m_pInvent = std::make_unique<CRsEvidInvent>(database);
        m_pInvent->InitializeWithoutLookups();
    }
    CloseRecordsets();
    return true;
}

// Can be called at any time, since row sets not yet built or already closed are skipped.
void CTrWizChangeEvidInventSkup::CloseRecordsets()
{
    for (CZyrRecordset* rows :
         {static_cast<CZyrRecordset*>(m_pZdroje.get()), static_cast<CZyrRecordset*>(m_pDokl.get()),
          static_cast<CZyrRecordset*>(m_pInvent.get())}) {
        if (rows && rows->IsOpen())
            rows->Close();
    }
}

bool CTrWizChangeEvidInventSkup::Exec()
{
    m_pProgress = m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    // Stops before any row is touched, as every later step reports to the progress object without
    // testing it.
    if (!m_pProgress)
        return false;
    m_pProgress->SetText(QStringLiteral("... "));
    m_pProgress->SetPos(0);
    // One step more than there are records, for the delete: a count of 7 gives the range 0 to 8.
    m_pProgress->SetRange(0, int(GetRecordCount() + 1));
    m_pProgress->SetStep(1);
    const long merged = m_nGroupKey;
    const long target = m_nTargetKey;
    // Reports whether the column held the merged group. Other values stay, and the result decides
    // whether SwitchRows saves the row.
    const auto switchColumn = [merged, target](long& column) {
        if (column != merged)
            return false;
        column = target;
        return true;
    };
    try {
        SwitchRows(*m_pZdroje, GroupFilter(), QStringLiteral("Slučování pro zdroje věcných prostředků"), m_nZdrojeCount,
                   [&](CRsAnZdroje& row) { return switchColumn(row.m_nEvidInventSkup); });
        SwitchRows(*m_pDokl, DoklGroupFilter(), QStringLiteral("Slučování pro evidenční doklady"), m_nDoklCount,
                   [&](CRsEvidDokl& row) {
                       // Every column of the merged group in one update.
                       const bool first = switchColumn(row.m_nEvidInventSkup);
                       // Each switch has its own variable because a direct || chain would stop at
                       // the first true and skip the rest. Merging 7 into 12, a row with 7, 5 and
                       // 7 becomes 12, 5 and 12.
                       const bool second = switchColumn(row.m_nEvidInventSkup2);
                       const bool planned = switchColumn(row.m_nEvidInventSkupPln);
                       return first || second || planned;
                   });
        SwitchRows(*m_pInvent, GroupFilter(), QStringLiteral("Slučování pro inventury"), m_nInventCount,
                   [&](CRsEvidInvent& row) { return switchColumn(row.m_nEvidInventSkup); });
        // Must follow all three phases, since rows still naming the group would make the delete
        // fail.
        DeleteGroup();
    } catch (const std::runtime_error& e) {
        // Throws on with the method's name added, so the error still leaves Exec and the merge
        // does not go on.
        ZyrThrowDbError(QStringLiteral("Chyba ve sloučení inventurních skupin:\n") +
                        ZyrPrefixError("CTrWizChangeEvidInventSkup::Exec()", QString::fromUtf8(e.what())));
    }
    m_pProgress.reset();
    return true;
}

// Runs one phase for any row set type. switchRow changes the fields of the current row and tells
// whether it changed any; the loop itself knows no columns.
template <class Rs, class Switch>
void CTrWizChangeEvidInventSkup::SwitchRows(Rs& rows, const QString& filter, const QString& phase, long count,
                                            Switch switchRow)
{
    rows.SetFilter(filter);
    // A phase that cannot read its rows would leave rows that still refer to the group to delete.
    rows.OpenOrThrow();
    // The counter and count only feed the text, such as "(3/10)". The count dates from DoPrepare,
    // so the loop ends by IsEOF and not by it.
    long counter = 0;
    while (!rows.IsEOF()) {
        ++counter;
        m_pProgress->SetText(phase + QStringLiteral(" ... (") + QString::number(counter) + QStringLiteral("/") +
                             QString::number(count) + QStringLiteral(")"));
        // Edit has to come before switchRow, which writes straight into the row's fields; a row
        // left unchanged drops the edit instead of being saved.
        rows.Edit();
        if (switchRow(rows)) {
            if (!rows.Update())
                ZyrThrowShownError();
        } else {
            rows.CancelUpdate();
        }
        rows.MoveNext();
        // Cancelling is looked at after each row. It throws instead of returning, so neither the
        // next phase nor the delete can follow.
        if (m_pProgress->TakeCancel())
            ZyrThrowDbError(kCancelled);
        m_pProgress->StepIt();
    }
    rows.Close();
}

// The key alone is enough in the condition, as DoPrepare has let only a group of this node
// through. The name in the error text comes from the row loaded there.
void CTrWizChangeEvidInventSkup::DeleteGroup()
{
    m_pProgress->SetText(QStringLiteral("Mazání inventurní skupiny ..."));
    CZyrDatabase* database = GetDatabase();
    // Deleted with a log row, so that every peer deletes the group too; rows of other nodes that
    // still refer to it make the delete fail, and the whole merge rolls back.
    database->SetSqlTable(QStringLiteral("EvidInventSkup"));
    database->SetSqlWhere(QStringLiteral("nEvidInventSkup = ") + QString::number(m_nGroupKey));
    if (!database->DeleteWithHistory(QStringLiteral("gEvidInventSkup")))
        ZyrThrowDbError(QStringLiteral("Inventurní skupinu '") + ZyrQuotedValue(m_pGroup->m_strNazEvidInventSkup) +
                        QStringLiteral("' se nepodařilo vymazat!"));
    // Uses up the extra step that Exec added to the range.
    m_pProgress->StepIt();
}
