/*
 * Deletes zero accounting items in two phases joined by the key list m_keys. DoPrepare gets the
 * date from the page, insists on a database backup made today, collects the matching keys and asks
 * for a confirmation that states their number; any step that is not satisfied ends the run before
 * a row is touched. Exec deletes just the collected keys and does not evaluate the conditions
 * again, so it relies on a DoPrepare that ended with yes.
 */
#include "stock/operations/view/TrEvidDel.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "registers/resources/RsAnZdroje.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/view/EvidDelPage.h"
#include "stock/operations/view/OnePageWizard.h"
#include "stock/view/StockCaptionIds.h"

#include <utility>

namespace {

constexpr long kRowsetRows = 500;
const QString kKey = QStringLiteral("AnZdroje.nAnZdroje");
const QString kLastDocument = QStringLiteral("MAX(EvidDokl.DatEvidDokl)");

bool AskWithSheet(CEvidDelPage& page, QObject* callingWindow)
{
    return COnePageWizard::Run(page, kStrOdstraneniNulovych, callingWindow);
}

std::unique_ptr<CZyrProgressCallback> OpenProgress(QObject* parent)
{
    return CZyrProgressStatus::Open(ZyrUiString(kStrOdstraneniNulovych), parent);
}

CZyrParamGlobal* Param()
{
    return ZyrAppParamGlobal();
}

} // namespace

// An empty ask selects the wizard sheet. The progress factory starts as the status window and can
// be replaced through SetProgressFactory before the run.
CTrEvidDel::CTrEvidDel(Ask ask) : m_ask(ask ? std::move(ask) : Ask(&AskWithSheet)), m_progressFactory(&OpenProgress) {}

CTrEvidDel::~CTrEvidDel() = default;

const CZyrClock& CTrEvidDel::Clock() const
{
    return m_pClock ? *m_pClock : CZyrClock::System();
}

bool CTrEvidDel::DoPrepare()
{
    // Only the date leaves the block below; the page is destroyed before any message or further
    // question appears.
    CZyrDateTime date;
    {
        CEvidDelPage page(Clock());
        if (!m_ask(page, GetCallingWindow()))
            return false;
        date = page.GetDate();
    }
    if (!CheckBackupToday())
        return false;
    SelectKeys(date);
    if (m_keys.empty()) {
        ShowMessage(QStringLiteral("Pro zadané datum nebyla nalezena žádná nulová účetní položka !"),
                    EZyrMessage::Warning);
        return false;
    }
    return AskYesNo(QStringLiteral("Počet nalezených účetních nulových položek: ") + QString::number(m_keys.size()) +
                    QStringLiteral("\n\nPřejete si je odstranit ?"));
}

bool CTrEvidDel::CheckBackupToday()
{
    // The backup time is kept on the own node's row, which is found by its GUID; a missing row is
    // an error, not a missing backup.
    const QString guid = Param() ? Param()->GetOwnNodeGuid() : QString();
    CRsUzle nodes;
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!nodes.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku: 'Uzle' !"));
    if (nodes.IsEOF()) {
        nodes.Close();
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít vlastní uzel '") + guid + QStringLiteral("' !"));
    }
    // Copied out, because the recordset is closed before the value is examined.
    const CZyrDateTime exported = nodes.m_datExpSoubDb;
    nodes.Close();
    QString reason;
    // Both times are reduced to their calendar day before comparing: a backup at 00:10 today is
    // accepted, one at 23:50 yesterday is not, though less than a day may have passed.
    if (exported.IsNullDate())
        reason = QStringLiteral("Nebylo nalezeno, kdy byla provedena záloha celé databáze.");
    else if (exported.FormatYmd(QStringLiteral(".")) != Clock().Now().FormatYmd(QStringLiteral(".")))
        reason = QStringLiteral("Poslední záloha celé databáze byla provedena ") +
                 exported.FormatDmy(QStringLiteral(".")) + QStringLiteral(".");
    if (reason.isEmpty())
        return true;
    ShowMessage(reason + QStringLiteral("\nZáloha celé databáze musí být provedena dnes.\n\nProveďte nejdříve zálohu "
                                        "celé databáze !"),
                EZyrMessage::Warning);
    return false;
}

void CTrEvidDel::SelectKeys(const CZyrDateTime& date)
{
    // Cleared first, so that preparing again does not add to an earlier selection.
    m_keys.clear();
    CRsAnZdrojeProstr zdroje;
    zdroje.InitializeWithoutLookups();
    // Only items on a stock document take part: the document items joined with their documents.
    auto* items = zdroje.AddDetail(QStringLiteral("nAnZdroje"), QStringLiteral("EvidDoklPol_nAnZdroje"),
                                   std::make_unique<CRsEvidDoklPol>());
    items->Initialize();
    items->m_pEvidDokl->SetUsed();
    zdroje.SetSelectListOnly(true);
    // Only the key and the newest document date are fetched. The grouping by key below gives one
    // row for each accounting item, however many document items refer to it.
    zdroje.SetMultiFetch(kRowsetRows, kKey + QStringLiteral(", ") + kLastDocument);
    zdroje.SetFilter(QStringLiteral("AnZdroje.nUzlu = ") + QString::number(Param() ? Param()->GetOwnNode() : 0) +
                     QStringLiteral(" AND AnZdroje.MnoUct = 0 AND EvidDokl.DatEvidDokl IS NOT NULL"));
    zdroje.SetGroupBy(zdroje.GetSourceName() + QStringLiteral(".nAnZdroje"));
    zdroje.SetSort(QStringLiteral("AnZdroje.nAnZdroje"));
    zdroje.OpenOrThrow();
    // By calendar day: a last document on the chosen day itself goes too.
    const QString last = date.FormatYmd(QStringLiteral("."));
    for (; !zdroje.IsEOF(); zdroje.MoveNextRow()) {
        CZyrDateTime lastDocument;
        // An item whose date cannot be read is left out of the list and so is not deleted.
        if (!lastDocument.ParseText(zdroje.GetFieldTextByName(kLastDocument, true, true)))
            continue;
        // The texts start with the year so that they compare like dates: with the chosen day
        // 2024.05.10, an item last used on 2024.05.10 is taken and one used on 2024.05.11 stays.
        if (lastDocument.FormatYmd(QStringLiteral(".")) <= last)
            m_keys.push_back(zdroje.GetFieldTextByName(kKey, true, true).toLong());
    }
    zdroje.Close();
}

bool CTrEvidDel::Exec()
{
    std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    if (!progress)
        return false;
    const QString total = QString::number(m_keys.size());
    progress->SetText(QStringLiteral("Odstraňování účetní položky ... "));
    progress->SetPos(0);
    progress->SetRange(0, int(m_keys.size()));
    progress->SetStep(1);
    CRsAnZdroje zdroje(GetDatabase());
    // The stock document items that refer to an item go with it; the documents stay.
    zdroje.SetDeleteDependants(true);
    zdroje.InitForDelete();
    long count = 0;
    // The selection sorted the keys in ascending order, so walking it backwards starts with the
    // highest.
    for (auto key = m_keys.rbegin(); key != m_keys.rend(); ++key) {
        zdroje.SetKeyFilter(*key);
        if (!zdroje.Open())
            return false;
        ++count;
        // A row deleted meanwhile is only counted.
        if (!zdroje.IsEOF()) {
            progress->SetText(QStringLiteral("Odstraňování účetní položky ... (") + QString::number(count) +
                              QStringLiteral("/") + total + QStringLiteral(")"));
            zdroje.Delete();
        }
        zdroje.Close();
        // Cancelling is noticed between two items and ends the run with an error, not as a shorter
        // success.
        if (progress->TakeCancel())
            ZyrThrowDbError(QStringLiteral("Předčasné ukončení uživatelem !"));
        progress->StepIt();
    }
    SetResultText(ZyrUiString(kStrNuloveOdstraneny));
    return true;
}
