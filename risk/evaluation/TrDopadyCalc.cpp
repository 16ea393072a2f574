/*
 * Recomputes the impact of many threat consequences row by row and stores each result. DoPrepare
 * builds the filter, counts the rows and asks the user; Exec relies on that filter and count,
 * shows progress and edits the rows. The node variant walks one recordset and edits it directly,
 * while the processor variant walks a bulk list of keys and opens each row by itself. A cancel
 * leaves either loop by an exception, so the success text is set only after the last row.
 */
#include "risk/evaluation/TrDopadyCalc.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "risk/evaluation/RiskProgress.h"
#include "risk/evaluation/RiskStoredText.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"

namespace {

// The consequences recordset that recomputes its rows.
void PrepareForImpacts(CRsOhrozDusl& rows)
{
    rows.Initialize();
    rows.UseImpactLookups();
    rows.RemoveUnusedLookups();
}

void RecalcRow(CRsOhrozDusl& rows)
{
    // RecalcImpact changes the members of the current row, so it has to run between Edit and
    // Update.
    rows.Edit();
    rows.RecalcImpact();
    rows.Update();
}

} // namespace

// The key is a node's or a processor's, depending on the class; the filter built in DoPrepare
// gives it its meaning.
CTrDopadyCalc::CTrDopadyCalc(long key, QObject* parent, const QString& caption, const QString& done)
    : CZyrTransaction(parent), m_nKey(key), m_strCaption(caption), m_strDone(done)
{
}

CTrDopadyCalc::CTrDopadyCalc(long nUzlu, QObject* parent)
    : CTrDopadyCalc(nUzlu, parent, QStringLiteral("Přepočet odhadů dopadů v uzlu"),
                    QStringLiteral("Důsledky dopadů v uzlu byly úspěšně přepočítány."))
{
}

CTrDopadyCalcZpr::CTrDopadyCalcZpr(long nZpr, QObject* parent)
    : CTrDopadyCalc(nZpr, parent, QStringLiteral("Přepočet odhadů dopadů pro zpracovatele"),
                    QStringLiteral("Důsledky dopadů pro zpracovatele byly úspěšně přepočítány."))
{
}

bool CTrDopadyCalc::AskCount()
{
    if (m_nCount <= 0) {
        ShowMessage(QStringLiteral("Nebyl nalezen žádný důsledek pro přepočet !"), EZyrMessage::Plain);
        return false;
    }
    return AskYesNo(QStringLiteral("Přejete si přepočítat důsledky dopadů ? (%1)").arg(m_nCount));
}

std::unique_ptr<CZyrProgressCallback> CTrDopadyCalc::CreateWindow()
{
    std::unique_ptr<CZyrProgressCallback> window = CreateRiskProgress(m_strCaption, GetCallingWindow());
    // A null window goes back to Exec, which then returns false before it opens any recordset.
    if (window) {
        window->SetRange(0, int(m_nCount));
        window->SetStep(1);
    }
    return window;
}

void CTrDopadyCalc::ShowRow(CZyrProgressCallback& window, long row)
{
    window.SetText(QStringLiteral("Důsledek: %1 / %2").arg(row).arg(m_nCount));
}

bool CTrDopadyCalc::DoPrepare()
{
    m_strFilter = SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nKey);
    if (!OpenDatabase())
        return false;
    CRsOhrozDusl rows(GetDatabase(), false);
    m_nCount = CZyrRecordset::SelectCount(rows, m_strFilter);
    return AskCount();
}

bool CTrDopadyCalc::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window = CreateWindow();
    if (!window)
        return false;
    CRsOhrozDusl rows(GetDatabase());
    PrepareForImpacts(rows);
    // The prefix ties nUzlu to the consequence's own table, since the lookups joined here may have
    // a column of that name too.
    rows.SetBaseFilter(QStringLiteral("OhrozDusl.") + m_strFilter);
    rows.OpenOrThrow();
    for (long row = 1; !rows.IsEOF(); ++row) {
        ShowRow(*window, row);
        RecalcRow(rows);
        if (window->TakeCancel())
            ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
        window->StepIt();
        rows.MoveNext();
    }
    rows.Close();
    SetResultText(m_strDone);
    return true;
}

// Used for the count and for the run, so both select by the same filter. The threat has to be
// joined because the filter names its nZpr column.
void CTrDopadyCalcZpr::PrepareList(CRsOhrozDusl& list) const
{
    list.Initialize();
    list.m_pOhrozeni->SetUsed();
    list.m_pOhrozeni->Initialize();
    list.RemoveUnusedLookups();
    list.SetMultiFetch(kBulkRows, QStringLiteral("OhrozDusl.nOhrozeni"));
    list.SetFilter(m_strFilter);
}

bool CTrDopadyCalcZpr::DoPrepare()
{
    m_strFilter = SqlKeyTerm(QStringLiteral("Ohrozeni.nZpr"), QLatin1StringView(" = "), m_nKey);
    if (!OpenDatabase())
        return false;
    CRsOhrozDusl rows(GetDatabase());
    PrepareList(rows);
    if (!rows.Open())
        return false;
    m_nCount = rows.CountCurrent();
    // Closed before the question, so that this recordset does not stay open while the user
    // decides.
    rows.Close();
    return AskCount();
}

bool CTrDopadyCalcZpr::Exec()
{
    const std::unique_ptr<CZyrProgressCallback> window = CreateWindow();
    if (!window)
        return false;
    // The processor's consequences are listed first and each is edited on its own, whichever node
    // its row belongs to.
    CRsOhrozDusl list(GetDatabase());
    PrepareList(list);
    list.OpenOrThrow();
    CRsOhrozDusl row(GetDatabase());
    PrepareForImpacts(row);
    for (long i = 1; !list.IsEOF(); ++i) {
        ShowRow(*window, i);
        // Index 0 gives the consequence's key, which comes before the column asked for in
        // SetMultiFetch.
        row.SetKeyFilter(CZyrRecordset::TextToLong(list.GetFieldText(0, true, true)));
        row.OpenOrThrow();
        // A listed row that is no longer found is passed over, though the counter and the bar
        // still move on.
        if (!row.IsEOF())
            RecalcRow(row);
        row.Close();
        if (window->TakeCancel())
            ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
        window->StepIt();
        list.MoveNextRow();
    }
    list.Close();
    SetResultText(m_strDone);
    return true;
}
