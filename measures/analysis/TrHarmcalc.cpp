/*
 * Runs a plan computation for each measure that a filter selects, in order of node and identifier.
 * DoPrepare builds the filter and the count and gets the user's consent; Exec walks the rows and
 * hands each key to Recompute, which runs a separate CTrAnCalc. Exec depends on the filter and
 * count left by DoPrepare.
 */
#include "measures/analysis/TrHarmcalc.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsOpa.h"
#include "measures/analysis/TrAnCalc.h"
#include "risk/evaluation/RiskProgress.h"

// The default command covers all nodes and has no window to report to.
CTrHarmcalc::CTrHarmcalc() : CTrHarmcalc(kAllNodes, 0, nullptr) {}

CTrHarmcalc::CTrHarmcalc(int mode, long node, QObject* parentWindow)
    : CZyrTransaction(parentWindow), m_nMode(mode), m_nNode(node)
{
    // Every measure commits on its own: a transaction of this command would hold them all.
    SetUseTransaction(false);
}

bool CTrHarmcalc::DoPrepare()
{
    // The count before the run needs the connection, and the measures' kind its code list.
    if (!OpenDatabase())
        return false;
    CZyrDatabase* database = GetDatabase();
    const QString types = CRsOpaKp(database).GetTypeFilter();
    if (m_nMode == kAllNodes)
        m_strFilter = types;
    else if (m_nMode == kOneNode)
        m_strFilter = types + QStringLiteral(" AND nUzlu = %1").arg(m_nNode);
    else
        m_strFilter.clear();
    // An unknown mode leaves the filter empty and is refused here; otherwise the run would select
    // every project in the table.
    if (m_strFilter.isEmpty())
        return false;
    CRsAnPrj rows(database, false);
    m_nCount = CZyrRecordset::SelectCount(rows, m_strFilter);
    if (m_nCount == 0) {
        ShowMessage(QStringLiteral("Nebylo nalezeno žádné opatření pro přepočet !"), EZyrMessage::Plain);
        return false;
    }
    // Asked for by name on the command line, the run needs no confirmation.
    return IsSilent() || AskYesNo(QStringLiteral("Přejete si přepočítat %1 opatření ?").arg(m_nCount));
}

bool CTrHarmcalc::Exec()
{
    std::unique_ptr<CZyrProgressCallback> window;
    if (!IsSilent()) {
        window = CreateRiskProgress(QStringLiteral("Přepočet plánů"), GetCallingWindow());
        // Without a progress window the run ends as a success with nothing recomputed.
        if (!window)
            return true;
        window->SetRange(0, int(m_nCount));
        window->SetStep(1);
    }
    CRsAnPrj rows(GetDatabase(), false);
    rows.InitializeWithoutLookups();
    rows.SetBaseFilter(m_strFilter);
    rows.SetSort(QStringLiteral("nUzlu, IdeAnPrj"));
    // Only these columns are fetched in blocks of 100; the label below is built from them, giving
    // for example "12.A5, Name".
    rows.SetMultiFetch(100, QStringLiteral("nUzlu, NazAnPrj, IdeAnPrj"));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        const long key = CZyrRecordset::TextToLong(rows.GetFieldText(0, true, true));
        const QString label = rows.GetFieldTextByName(QStringLiteral("nUzlu"), true, true) + QStringLiteral(".") +
                              rows.GetFieldTextByName(QStringLiteral("IdeAnPrj"), false, true) + QStringLiteral(", ") +
                              rows.GetFieldTextByName(QStringLiteral("NazAnPrj"), false, true);
        if (window)
            window->SetText(QStringLiteral("Opatření: '") + label + QStringLiteral("'"));
        // False comes back only when the user declines to go on, so it ends the whole run.
        if (!Recompute(key, label))
            return false;
        if (window) {
            // Cancel is looked at after a measure has finished, so the one in progress is still
            // completed and kept.
            if (window->TakeCancel())
                ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
            window->StepIt();
        }
    }
    rows.Close();
    return !m_bAnyFailed;
}

bool CTrHarmcalc::Recompute(long key, const QString& label)
{
    // Built while this command runs, the computation works on its connection and, as this
    // command holds no transaction, commits its own.
    CTrAnCalc calc(key, GetCallingWindow());
    // A success message per measure would halt a long run at each one.
    calc.SetSuccessShown(false);
    if (calc.Execute())
        return true;
    const QString question =
        QStringLiteral("Opatření '") + label + QStringLiteral("' se nepodařilo přepočítat !\n\nPokračovat ?");
    if (IsSilent()) {
        m_bAnyFailed = true;
        // Only the question's first line is logged, without the "Pokračovat ?" prompt, followed by
        // the computation's error text. Returning true lets the loop continue, while m_bAnyFailed
        // makes Exec fail at the end.
        WriteLog(question.section(u'\n', 0, 0) + QStringLiteral(" ") + calc.GetErrorText());
        return true;
    }
    return AskYesNo(question);
}
