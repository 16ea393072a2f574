/*
 * Totals the numeric parameters of one report over matching reports and writes the totals into
 * that report. Exec turns the report's event and time into m_strReportCondition and lists the
 * numeric parameters; then SumFromOtherReports and WriteValue handle them one by one. The
 * condition must be set before the first sum, because SumFromOtherReports puts it into its own
 * filter. Exec gives false when one of its first recordsets does not open and throws when there is
 * nothing to work on. OnFinished shows the text that Exec leaves in m_strSummary.
 */
#include "notify/reports/TrSumHlas.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/ZyrNumber.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr int kSumDecimals = 6;
constexpr long kSumRowset = 50;

// The summing query fetches this column and the loop reads it back by the same name, so both uses
// must stay in step.
const QString kNumberColumn = QStringLiteral("HlasPar.HodnParNum");

QString KeyTerm(const char* column, QLatin1StringView op, long key)
{
    return SqlKeyTerm(QLatin1String(column), op, key);
}

// Joins the lookups, each with none of its own but the next one's.
void JoinChain(CZyrRecordset& rows, std::initializer_list<CZyrRecordset*> lookups)
{
    rows.Initialize();
    for (CZyrRecordset* lookup : lookups) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    // Comes last, once SetUsed has marked the wanted lookups; earlier it would find none of them
    // marked.
    rows.RemoveUnusedLookups();
}

// sum + value as plain decimal text of six decimals without trailing zeros; an empty sum starts
// from 0.
QString AddValue(const QString& sum, const QString& value)
{
    // With an empty sum, "2.50" gives "2.5"; adding "0.25" to that gives "2.75".
    CZyrNumber total(kSumDecimals);
    total.SetText(sum.isEmpty() ? QStringLiteral("0") : sum);
    CZyrNumber addend(kSumDecimals);
    addend.SetText(value);
    total.Add(addend);
    return total.GetText(true);
}

} // namespace

CTrSumHlas::CTrSumHlas(long reportKey, QObject* callingWindow) : CZyrTransaction(callingWindow), m_nReportKey(reportKey)
{
}

bool CTrSumHlas::DoPrepare()
{
    return AskYesNo(QStringLiteral("Přejete si do situačního hlášení sečíst číselné údaje z jiných hlášení ze "
                                   "stejného situačního času?"));
}

bool CTrSumHlas::Exec()
{
    CRsHlas report(GetDatabase());
    CRsUdal& event = *report.m_pUdal;
    JoinChain(report, {&event, event.m_pAnPrj.get()});
    report.SetKeyFilter(m_nReportKey);
    if (!report.Open())
        return false;
    if (report.IsEOF())
        ZyrThrowDbError(QStringLiteral("Hlášení nebylo nalezeno!"));
    // Templates have no event, and so no event number: they never match.
    m_strReportCondition =
        SqlAnd(SqlAnd(KeyTerm("Hlas.nHlas", QLatin1StringView("<>"), m_nReportKey),
                      KeyTerm("AnPrj.KodReseni", QLatin1StringView(" = "), event.m_pAnPrj->m_nKodReseni)),
               SqlAnd(SqlLike(QStringLiteral("Udal.IdeEvidUdal"), event.m_strIdeEvidUdal, EZyrLike::Prefix),
                      QStringLiteral("Hlas.DatSit = ") + report.m_DatSit.GetSqlTimestamp()));
    // The condition leaves out the report's own key, so its old value never enters its new sum.
    // The event number matches as a prefix: a report of E1 also takes those of E1-2, but a report
    // of E1-2 does not take those of E1.
    report.Close();

    CRsHlasCast parts(GetDatabase());
    parts.InitializeWithoutLookups();
    parts.SetFilter(KeyTerm("nHlas", QLatin1StringView(" = "), m_nReportKey));
    if (!parts.Open())
        return false;
    if (parts.IsEOF())
        ZyrThrowDbError(QStringLiteral("Hlášení nemá žádné části s parametry!"));
    // The list is complete before the first write, so the errors for missing parts or numbers come
    // while the report is still unchanged.
    std::vector<SParameter> numeric;
    for (; !parts.IsEOF(); parts.MoveNextRow()) {
        CRsHlasPar parameters(GetDatabase());
        JoinChain(parameters, {parameters.m_pSitPar.get()});
        parameters.SetFilter(KeyTerm("HlasPar.nHlasCast", QLatin1StringView(" = "), parts.m_nHlasCast));
        if (!parameters.Open())
            return false;
        // Parameters of another format are left out of the list and keep their values.
        for (; !parameters.IsEOF(); parameters.MoveNextRow())
            if (parameters.m_pSitPar->m_nKodSitPar == CRsSitPar::kFormatNumber)
                numeric.push_back({.nKey = parameters.m_nHlasPar,
                                   .nPartOrder = parts.m_nPorHlasCast,
                                   .nOrder = parameters.m_nPorHlasPar,
                                   .strName = parameters.m_pSitPar->m_strNazSitPar});
    }
    parts.Close();
    if (numeric.empty())
        ZyrThrowDbError(QStringLiteral("V situačním hlášení nebyly nalezeny žádné číselné údaje!"));

    int summed = 0;
    // If the others hold 3 and 4.5 for the first parameter and nothing for the second, the first
    // becomes 7.5, the second is emptied and summed is 1.
    for (const SParameter& parameter : numeric) {
        const QString sum = SumFromOtherReports(parameter);
        // An empty sum clears the value: the report says what the others say.
        WriteValue(parameter.nKey, sum);
        if (!sum.isEmpty())
            ++summed;
    }
    // The cleared values come back with the rollback.
    if (summed == 0)
        ZyrThrowDbError(
            QStringLiteral("K situačnímu hlášení nebyly nalezeny žádné jiné hlášení s vyplněnými číselnými údaji!"));
    // Set after the last throw, so a failed run leaves no text behind.
    m_strSummary = QStringLiteral("Do situačního hlášení byly sečteny číselné údaje z jiných hlášení ze stejného "
                                  "situačního času! (") +
                   QString::number(summed) + QLatin1Char(')');
    return true;
}

QString CTrSumHlas::SumFromOtherReports(const SParameter& parameter) const
{
    // A parameter is recognised elsewhere by its part's order, its own order and its definition's
    // name. The definition's key would not do, since each node keeps its own definitions.
    CRsHlasPar others(GetDatabase());
    CRsHlasCast& part = *others.m_pHlasCast;
    CRsHlas& report = *part.m_pHlas;
    CRsUdal& event = *report.m_pUdal;
    // Event and AnPrj are joined because the report condition names their columns.
    JoinChain(others, {others.m_pSitPar.get(), &part, &report, &event, event.m_pAnPrj.get()});
    others.SetMultiFetch(kSumRowset, kNumberColumn);
    others.SetFilter(SqlAnd(
        SqlAnd(m_strReportCondition, KeyTerm("HlasCast.PorHlasCast", QLatin1StringView(" = "), parameter.nPartOrder)),
        SqlAnd(KeyTerm("HlasPar.PorHlasPar", QLatin1StringView(" = "), parameter.nOrder),
               QStringLiteral("SitPar.NazSitPar = ") + SqlTextLiteral(parameter.strName))));
    // An empty result already means that no report has a value, so a failed open has to throw
    // instead.
    others.OpenOrThrow();
    QString sum;
    for (; !others.IsEOF(); others.MoveNextRow()) {
        // Blank values are skipped, not added as zero. A sum thus stays empty when nobody filled
        // the parameter, while a reported 0 counts as a value.
        const QString value = others.GetFieldTextByName(kNumberColumn, true, true);
        if (!value.isEmpty())
            sum = AddValue(sum, value);
    }
    others.Close();
    return sum;
}

void CTrSumHlas::WriteValue(long parameterKey, const QString& value)
{
    CRsHlasPar parameter(GetDatabase());
    parameter.InitializeWithoutLookups();
    parameter.SetKeyFilter(parameterKey);
    parameter.OpenOrThrow();
    // The row goes into edit mode before its field changes; an empty value clears the number.
    parameter.Edit();
    parameter.m_strHodnParNum = value;
    // The save refuses the rows of another node: a summary is made in an own report.
    if (!parameter.Update())
        ZyrThrowDbError(QStringLiteral("Vybraný záznam nelze uložit, protože patří cizímu uzlu!"));
}

void CTrSumHlas::OnFinished()
{
    // After a failed commit the error text is set and the success message is held back.
    if (!m_strSummary.isEmpty() && GetErrorText().isEmpty())
        ShowMessage(m_strSummary, EZyrMessage::Warning);
    m_strSummary.clear();
}
