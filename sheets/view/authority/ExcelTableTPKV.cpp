/*
 * Holds the shared steps of the authority's sheets: reading cells into fields, building row
 * matches, and the passes that cancel rows before an import and delete them after it. The callers
 * hand in a recordset together with references to its own bound fields, so moving through the set
 * changes those variables and writing them changes the row. Marking has to come before the sheet
 * is read and deleting after it, since a row still marked JeZruseno = 'A' at the end is the one to
 * delete.
 */
#include "sheets/view/authority/ExcelTableTPKV.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/CodeListRules.h"
#include "product/core/QelParam.h"
#include "sheets/view/base/ExcelExchange.h"

#include <QSet>

namespace {

// Gives the declared length of a column, found without regard to case. An unknown name raises an
// error instead of passing as a column without a limit; the callers treat a length of 0 as no
// limit.
int ColumnSize(const CZyrRecordset& set, const QString& column)
{
    for (const CZyrColumn& declared : set.GetColumns()) {
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0)
            return declared.length;
    }
    ZyrThrowDbError(QStringLiteral("Tabulka '") + set.GetDefaultSQL() + QStringLiteral("' nemá sloupec '") + column +
                    QStringLiteral("' !"));
}

} // namespace

CExcelTableTPKV::CExcelTableTPKV(CExcelExchange* exchange, int tableNumber) : CExcelTable(exchange, tableNumber)
{
    m_bAskOnError = false;
}

QString CExcelTableTPKV::CheckLength(const QString& text, const CZyrRecordset& set, const QString& column) const
{
    const QString trimmed = text.trimmed();
    const int size = ColumnSize(set, column);
    // The trimmed text is measured, but the error gets the text as it was read, which is also what
    // the faulty column is found by. With a size of 5, \"abcde\" between spaces passes and
    // \"abcdef\" fails.
    if (size > 0 && trimmed.size() > size)
        ThrowTooLong(text, size, ColumnHolding(text));
    return trimmed;
}

void CExcelTableTPKV::SetCutText(QString& field, const CZyrMsExcelColumn* sheetColumn, const CZyrRecordset& set,
                                 const QString& column)
{
    const QString trimmed = ValueOf(sheetColumn).trimmed();
    const int size = ColumnSize(set, column);
    // With a size of 3, \"abcd\" becomes \"abc\".
    field = size > 0 ? trimmed.left(size) : trimmed;
}

void CExcelTableTPKV::SetDecimal(QString& field, const CZyrMsExcelColumn* sheetColumn, int decimals, CZyrRecordset& set)
{
    CZyrNumber number(decimals);
    number.SetText(DecimalCellText(sheetColumn));
    field = number.GetText();
    // An empty text alone is not NULL, so the field is set to NULL explicitly, after the
    // assignment above.
    if (field.isEmpty())
        set.SetFieldNull(&field);
}

void CExcelTableTPKV::SetCancelledFromValidity(QString& field, const CZyrMsExcelColumn* sheetColumn)
{
    field = ValueOf(sheetColumn) == QLatin1String("P") ? QStringLiteral("N") : QStringLiteral("A");
}

QString CExcelTableTPKV::TpkvEditionFlag()
{
    return CCodeListRules::IsTpkvEdition() ? QStringLiteral("A") : QStringLiteral("N");
}

CExcelTableTPKV::SRowMatch CExcelTableTPKV::FindMatch(const QString& column, const CZyrMsExcelColumn* sheetColumn) const
{
    const QString text = ValueOf(sheetColumn);
    // Called for its error alone: the trimmed result is dropped, because the match compares the
    // untrimmed text.
    CheckLength(text, *m_pRecordset, column);
    return SRowMatch{
        .within = NodeCondition(), .column = m_pRecordset->GetSourceName() + QLatin1Char('.') + column, .value = text};
}

CExcelTableTPKV::SRowMatch CExcelTableTPKV::FindMatchElseByCode(const QString& column,
                                                                const CZyrMsExcelColumn* sheetColumn,
                                                                const QString& codeColumn,
                                                                const CZyrMsExcelColumn* codeSheetColumn) const
{
    // Both texts pass the length check here, so a code that is too long fails the row even when
    // the first column would have found it.
    SRowMatch match = FindMatch(column, sheetColumn);
    const SRowMatch byCode = FindMatch(codeColumn, codeSheetColumn);
    match.alternativeColumn = byCode.column;
    match.alternativeValue = byCode.value;
    return match;
}

QString CExcelTableTPKV::TpkvCondition(const CZyrRecordset& set) const
{
    return MakeNodeCondition(set) + QStringLiteral(" AND ") + set.GetSourceName() + QStringLiteral(".JeTpkv = 'A'");
}

void CExcelTableTPKV::Save(CZyrRecordset& set)
{
    if (!set.Update()) {
        // The pending edit is dropped before the error leaves, so the set is not left in the
        // middle of one.
        set.CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Chyba zápisu do tabulky ") + set.GetDefaultSQL());
    }
}

// Cancels the rows that meet the condition and, when code is given, also renames them. Renaming
// takes two passes: the first collects the codes in use by the whole node, including rows outside
// the condition, and the second writes. A null code skips the first pass and leaves the codes
// alone.
void CExcelTableTPKV::MarkCancelled(CZyrRecordset& set, QString& cancelled, const QString& condition, QString* code,
                                    const QString& codeColumn)
{
    // The codes the node's rows hold now: a placeholder that a row of an earlier import still
    // holds is passed over, since that row may be renamed only later in the pass.
    QSet<QString> held;
    if (code) {
        set.SetFilter(MakeNodeCondition(set));
        set.OpenOrThrow();
        // code points at the set's bound field, so it holds the current row's code after each
        // move.
        for (; !set.IsEOF(); set.MoveNext())
            held.insert(code->toUpper());
        set.Close();
    }
    set.SetFilter(condition);
    // The placeholders go in the rows' order, whichever index the statement reads them by.
    set.SetSort(set.GetKeyColumn());
    set.OpenOrThrow();
    long counter = 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        cancelled = QStringLiteral("A");
        // Takes the next free number; the row's own present code counts as free. If the first row
        // holds \"AB\" and the second \"*00001\", the first gets \"*00002\" because 1 is taken,
        // and the second gets \"*00003\". The counter only rises, so no number is given out twice
        // in a pass.
        if (code) {
            QString placeholder;
            do
                placeholder = QLatin1Char('*') + QStringLiteral("%1").arg(++counter, 5, 10, QLatin1Char('0'));
            while (held.contains(placeholder) && placeholder != *code);
            // Must run before the field is overwritten, since it reads the old code. Removing
            // comes before inserting: for a row that keeps its placeholder, the other order would
            // strike it off the list.
            held.remove(code->toUpper());
            held.insert(placeholder);
            *code = CheckLength(placeholder, set, codeColumn);
        }
        Save(set);
    }
    set.Close();
}

void CExcelTableTPKV::MarkAllCancelled(CZyrRecordset& set, QString& cancelled)
{
    MarkCancelled(set, cancelled, MakeNodeCondition(set), nullptr, QString());
}

void CExcelTableTPKV::MarkTpkvCancelled(CZyrRecordset& set, QString& cancelled)
{
    MarkCancelled(set, cancelled, TpkvCondition(set), nullptr, QString());
}

void CExcelTableTPKV::MarkTpkvCancelledRenamed(CZyrRecordset& set, QString& cancelled, QString& code,
                                               const QString& codeColumn)
{
    MarkCancelled(set, cancelled, TpkvCondition(set), &code, codeColumn);
}

void CExcelTableTPKV::DeleteCancelledWhere(CZyrRecordset& set, const QString& condition)
{
    set.SetFilter(condition + QStringLiteral(" AND ") + set.GetSourceName() + QStringLiteral(".JeZruseno = 'A'"));
    set.OpenOrThrow();
    // The keys are gathered first and the set is closed, so that no row is deleted from under the
    // open set.
    std::vector<long> keys;
    for (; !set.IsEOF(); set.MoveNext())
        keys.push_back(set.GetKey());
    set.Close();
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    for (const long key : keys) {
        // A row another record refers to is still used: it stays cancelled, without a log row.
        CZyrTransactionScope scope(database);
        database.SetSqlTable(set.GetTableName());
        database.SetSqlWhere(set.GetKeyColumn() + QStringLiteral(" = ") + QString::number(key));
        // The scope is made anew for each key, so a refused deletion leaves out its own row and
        // the loop goes on with the next.
        if (database.DeleteWithHistory(set.GetGuidColumn()))
            scope.Commit();
    }
}

void CExcelTableTPKV::DeleteTpkvCancelled(CZyrRecordset& set)
{
    DeleteCancelledWhere(set, TpkvCondition(set));
}

void CExcelTableTPKV::DeleteCancelled(CZyrRecordset& set)
{
    DeleteCancelledWhere(set, MakeNodeCondition(set));
}

void CExcelTableTPKV::OpenOwnNodeListAfterCommit(int templateId) const
{
    // Captures the number by value and nothing of this object, because it may run after the sheet
    // is gone. The current node is switched before the template opens, so that the list comes up
    // on the own node.
    auto open = [templateId] {
        if (CQelParam* param = QelGetParam())
            param->SetCurNode(param->GetOwnNode());
        if (CZyrDocManager* manager = ZyrGetDocManager())
            manager->OpenTemplate(templateId, nullptr);
    };
    if (CZyrTransaction* command = static_cast<CExcelExchange*>(GetExchange())->GetCommand())
        command->ReportAfterCommit(open);
    else
        open();
}
