#include "framework/office/ZyrMsExcelExchangeTable.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrWritersLock.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/office/ZyrMsExcelExchange.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/db/DbDeferredIndexes.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

CZyrMsExcelExchangeTable::CZyrMsExcelExchangeTable(CZyrMsExcelExchange* exchange, int tableNumber)
    : CZyrMsExcelTable(exchange), m_nTableNumber(tableNumber), m_pExchange(exchange)
{
}

CZyrMsExcelExchangeTable::~CZyrMsExcelExchangeTable() = default;

std::unique_ptr<CZyrRecordset> CZyrMsExcelExchangeTable::CreateRecordset()
{
    return nullptr;
}

CZyrTableMemo* CZyrMsExcelExchangeTable::LookupMemo(const CZyrRecordset& set) const
{
    const auto found = std::find_if(m_lookupMemos.begin(), m_lookupMemos.end(), [&set](const auto& held) {
        return held.first == &set ||
               (held.first->GetTableName() == set.GetTableName() && held.first->GetSourceName() == set.GetSourceName());
    });
    return found == m_lookupMemos.end() ? nullptr : found->second;
}

CZyrMsExcelExchangeTemplate* CZyrMsExcelExchangeTable::Template() const
{
    return m_pExchange->FindTable(m_nTableNumber);
}

QString CZyrMsExcelExchangeTable::SheetName() const
{
    const CZyrMsExcelExchangeTemplate* found = Template();
    return found ? found->m_strSheetName : QString();
}

QString CZyrMsExcelExchangeTable::RowPrefix(int row) const
{
    return QStringLiteral("Při zpracování řádku '") + QString::number(row) + QStringLiteral("' listu '") + SheetName() +
           QStringLiteral("' se vyskytla chyba: \n\n");
}

// ---- The sheets, the recordset and the header.

bool CZyrMsExcelExchangeTable::OpenRecordset()
{
    if (m_pExchange->IsExport())
        return CZyrMsExcelTable::OpenRecordset();
    // An import writes through the recordset, which each row opens with its condition.
    return m_pExchange->IsCopy() || m_pRecordset != nullptr;
}

void CZyrMsExcelExchangeTable::OpenWorksheets()
{
    if (AreWorksheetsOpen())
        return;
    try {
        m_sourceSheet = m_pExchange->GetSheet(m_nTableNumber);
        if (m_pExchange->IsCopy())
            m_pExchange->ActivateWorkbook();
        if (!m_sourceSheet.IsEmpty())
            m_sourceSheet.Select();
    } catch (const CZyrComError&) {
        m_sourceSheet = CZyrExcelWorksheet();
    }
    if (m_sourceSheet.IsEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít nebo vytvořit list se jménem: '") + SheetName() +
                        QStringLiteral("' !"));
    if (m_pExchange->IsCopy()) {
        bool found = false;
        try {
            m_targetSheet = m_pExchange->GetTargetSheet(m_nTableNumber);
            m_pExchange->ActivateTargetWorkbook();
            found = !m_targetSheet.IsEmpty();
            if (found)
                m_targetSheet.Select();
            if (found && m_pExchange->HasRejectsWorkbook()) {
                m_rejectsSheet = m_pExchange->GetRejectsSheet(m_nTableNumber);
                m_pExchange->ActivateRejectsWorkbook();
                found = !m_rejectsSheet.IsEmpty();
                if (found)
                    m_rejectsSheet.Select();
            }
            m_pExchange->ActivateWorkbook();
        } catch (const CZyrComError&) {
            found = false;
        }
        if (!found)
            ZyrThrowDbError(QStringLiteral("Nepodařilo se pro kopírování najít nebo vytvořit list se jménem: '") +
                            SheetName() + QStringLiteral("' !"));
    }
    m_bWorksheetsOpen = true;
}

void CZyrMsExcelExchangeTable::PrepareRecordset()
{
    if (!m_pRecordset) {
        m_pOwnRecordset = CreateRecordset();
        m_pRecordset = m_pOwnRecordset.get();
    }
    if (!m_pRecordset || !m_pExchange->IsExport())
        return;
    if (!m_strExtraFilter.isEmpty())
        m_pRecordset->AddFilter(m_strExtraFilter);
    if (const QString filter = GetExportFilter(); !filter.isEmpty())
        m_pRecordset->AddFilter(filter);
    if (const QString sort = GetExportOrderBy(); !sort.isEmpty())
        m_pRecordset->SetSort(sort);
}

bool CZyrMsExcelExchangeTable::OpenSheet()
{
    const bool open = CZyrMsExcelTable::OpenSheet();
    if (open && !m_pExchange->IsExport())
        ReadHeaderRow();
    return open;
}

void CZyrMsExcelExchangeTable::MatchHeaderCell(const QString& header)
{
    CZyrMsExcelColumn* match = nullptr;
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        if (column->m_strHeader == header) {
            match = column.get();
            match->MarkFound();
            break;
        }
    }
    m_sheetColumns.push_back(match);
}

void CZyrMsExcelExchangeTable::CheckMandatoryColumns()
{
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        if (column->m_bMandatory &&
            std::find(m_sheetColumns.begin(), m_sheetColumns.end(), column.get()) == m_sheetColumns.end())
            ZyrThrowDbError(QStringLiteral("List se jménem: '") + SheetName() +
                            QStringLiteral("' neobsahuje povinný sloupec s názvem '") +
                            ZyrQuotedValue(column->m_strHeader) + QStringLiteral("' !"));
    }
}

void CZyrMsExcelExchangeTable::ReadHeaderRow()
{
    m_sheetColumns.clear();
    int position = 1;
    try {
        for (;; ++position) {
            const CZyrCell* cell = m_sourceSheet.Cell(1, position);
            const QString header = cell ? ZyrFormulaBarText(*cell).trimmed() : QString();
            if (header.isEmpty())
                break;
            MatchHeaderCell(header);
        }
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Na buňce '") + ColumnLetter(position) + QLatin1Char('1') +
                        QStringLiteral("' se nepodařilo inicializovat list se jménem: '") + SheetName() +
                        QStringLiteral("' !"));
    }
    CheckMandatoryColumns();
}

// ---- Reading rows.

void CZyrMsExcelExchangeTable::ClearRowValues()
{
    for (const std::unique_ptr<CZyrMsExcelColumn>& column : m_columns) {
        column->m_strAccumulator = column->GetValue();
        column->SetValue(QString());
        column->SetText(QString());
    }
}

QString CZyrMsExcelExchangeTable::CurrentCell() const
{
    return ColumnLetter(m_nCurrentColumn) + QString::number(m_nCurrentRow);
}

void CZyrMsExcelExchangeTable::ReadCell(const CZyrCell* read, CZyrMsExcelColumn& column)
{
    if (!read)
        return;
    // A formula stands for the value it shows: its text would be stored as data.
    if (const std::optional<CZyrCell> value = ZyrValueCell(*read)) {
        column.SetValue(ZyrFormulaBarText(*value));
        column.SetText(ZyrDisplayedText(*value));
        if (column.m_bHierarchical && m_strCellRefusal.isEmpty())
            RefuseOutlineNumber(*value, column, CurrentCell());
        return;
    }
    // The refused cell keeps its text, so that the row counts as filled in and fails as a whole.
    column.SetValue(ZyrFormulaBarText(*read));
    column.SetText(ZyrDisplayedText(*read));
    if (!m_strCellRefusal.isEmpty())
        return;
    const QString where =
        QStringLiteral("Buňka '") + CurrentCell() + QStringLiteral("' ve sloupci '") + column.m_strHeader;
    m_strCellRefusal =
        read->bError ? where + QStringLiteral("' obsahuje chybovou hodnotu '") +
                           (read->kind == EZyrCellKind::Formula ? read->resultText : read->text) + QStringLiteral("' !")
                     : where + QStringLiteral("' obsahuje vzorec, jehož hodnota není v souboru uložena !");
}

void CZyrMsExcelExchangeTable::RefuseOutlineNumber(const CZyrCell& value, const CZyrMsExcelColumn& column,
                                                   const QString& cell)
{
    // A spreadsheet turns a typed 1.10 into the number 1.1 and 1.2 into a date: only a text or a
    // whole number keeps the code the user typed.
    if (value.kind != EZyrCellKind::Number)
        return;
    const bool date = ZyrIsDateFormat(value.format.numberFormat.value_or(QString()));
    if (!date && value.number == std::floor(value.number))
        return;
    m_strCellRefusal = QStringLiteral("Buňka '") + cell + QStringLiteral("' ve sloupci '") + column.m_strHeader +
                       QStringLiteral("' obsahuje ") + (date ? QStringLiteral("datum '") : QStringLiteral("číslo '")) +
                       ZyrDisplayedText(value) +
                       QStringLiteral("', hierarchický kód je nutné zapsat jako text (např. '1.10) !");
}

void CZyrMsExcelExchangeTable::ReadRow(int row)
{
    ClearRowValues();
    m_strCellRefusal.clear();
    m_nCurrentRow = row;
    m_nCurrentColumn = 0;
    try {
        for (size_t p = 1; p <= m_sheetColumns.size(); ++p) {
            CZyrMsExcelColumn* column = m_sheetColumns[p - 1];
            if (!column)
                continue;
            m_nCurrentColumn = int(p);
            ReadCell(m_sourceSheet.Cell(row, int(p)), *column);
        }
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se přečíst buňku '") + CurrentCell() +
                        QStringLiteral("' v listu: '") + SheetName() + QStringLiteral("' !"));
    }
    if (IsRowEmpty())
        return;
    for (size_t p = 1; p <= m_sheetColumns.size(); ++p) {
        const CZyrMsExcelColumn* column = m_sheetColumns[p - 1];
        if (column && column->m_bMandatory && column->GetValue().isEmpty())
            ZyrThrowDbError(QStringLiteral("Buňku '") + ColumnLetter(int(p)) + QString::number(row) +
                            QStringLiteral("' v listu '") + SheetName() + QStringLiteral("' je nutné vyplnit !"));
    }
}

template <typename Handler> int CZyrMsExcelExchangeTable::ForEachDataRow(int tolerated, Handler&& handle)
{
    int row = 2;
    ReadRow(row);
    while (!IsRowEmpty()) {
        handle(row);
        ReadRow(++row);
        for (int passed = 0; passed < tolerated && IsRowEmpty(); ++passed)
            ReadRow(++row);
    }
    return row;
}

void CZyrMsExcelExchangeTable::CountRows(int end)
{
    if (end == 2)
        ZyrThrowDbError(QStringLiteral("V listu se jménem: '") + SheetName() +
                        QStringLiteral("' nebyla nalezena žádná data!"));
    if (CZyrMsExcelExchangeTemplate* counted = Template()) {
        counted->m_nRowsRead = end - 2;
        counted->m_nRowsImported = end - 2 - m_nFailedRows;
    }
}

// ---- Import.

namespace {

// The match's condition with its parent's term; the stand-in key stays a number, which no row holds.
QString MatchWithin(const CZyrMsExcelExchangeTable::SRowMatch& match)
{
    return match.parent
               ? SqlAnd(match.within, match.parent->column + QStringLiteral(" = ") + QString::number(match.parent->key))
               : match.within;
}

// The match's condition on the column's value: its text as SqlTextEquals compares it, or its number.
QString MatchCondition(const CZyrMsExcelExchangeTable::SRowMatch& match, const QString& column, const QString& value)
{
    return SqlAnd(MatchWithin(match),
                  match.wholeNumber ? column + QStringLiteral(" = ") + value : SqlTextEquals(column, value));
}

bool IsTextColumn(const CZyrColumn* column)
{
    return column && column->type == EZyrColumnType::Varchar;
}

} // namespace

QString CZyrMsExcelExchangeTable::GetRecordCondition()
{
    return m_matchedRow ? m_matchedRow->condition : QString();
}

QString CZyrMsExcelExchangeTable::GetAlternativeRecordCondition()
{
    return m_matchedRow ? m_matchedRow->alternative : QString();
}

bool CZyrMsExcelExchangeTable::ImportRows()
{
    if (!m_pRecordset || (m_bAppendOnly ? !AppendsThroughMemos() : !GetRowMatch()))
        return ImportEachRow();
    // Each row is a savepoint of its own. The sheet reads what other writers commit meanwhile: a row
    // the memo did not know of costs the refused row a retry with the next free key, never the rest.
    CZyrDatabase& database = *m_pExchange->GetDatabase();
    CZyrTransactionScope sheet(database, {.rowSavepoints = true});
    // The run is its table's one writer from before its memo reads the table to its commit (CZyrWritersLock): every
    // other writer's row that takes the lock is in the table when the memo reads it, or waits for the run's end.
    const CZyrWritersLock writers(database, m_pRecordset->GetTableName(), CZyrWritersLock::EWait::AsLongAsNeeded);
    // A sheet that at least doubles its table writes it without the indexes that only speed up
    // reading: the memo answers the rows' look-ups and checks, and the unique ones still refuse a
    // row alone. Where the statements check, they keep their indexes.
    const bool memoSaves = SavesThroughTheMemo();
    const int rows = m_sourceSheet.IsEmpty() ? 0 : m_sourceSheet.Model()->LastRow() - 1;
    CDbDeferredIndexes indexes(database, m_pRecordset->GetTableName(), memoSaves ? qMax(rows, 0) : 0,
                               CDbDeferredIndexes::kMinRows, CDbDeferredIndexes::EDeferred::NotUnique);
    m_pTableMemo = std::make_unique<CZyrTableMemo>(*m_pRecordset, memoSaves ? CZyrTableMemo::EServes::TableAndSource
                                                                            : CZyrTableMemo::EServes::Given);
    if (memoSaves)
        m_pRecordset->SetTableMemo(m_pTableMemo.get());
    const auto forget = qScopeGuard([this] { ForgetMemos(); });
    MakeLookupMemos(GetMemoLookups());
    for (CZyrRecordset* lookup : GetMemoLookupsUnderAnotherName()) {
        const auto sameTable = std::ranges::find(m_lookupMemos, lookup->GetTableName(),
                                                 [](const auto& held) { return held.first->GetTableName(); });
        if (sameTable == m_lookupMemos.end())
            continue;
        CZyrTableMemo* memo = sameTable->second;
        m_lookupMemos.emplace_back(lookup, memo);
        lookup->SetTableMemo(memo);
    }
    bool read = false;
    try {
        read = ImportEachRow();
    } catch (...) {
        // The rows imported before a stop stay, as when each row commits on its own.
        indexes.Finish();
        sheet.Commit();
        throw;
    }
    indexes.Finish();
    sheet.Commit();
    return read;
}

void CZyrMsExcelExchangeTable::MakeLookupMemos(const std::vector<CZyrRecordset*>& sets)
{
    for (CZyrRecordset* lookup : sets) {
        CZyrTableMemo* memo = LookupMemo(*lookup);
        if (!memo)
            memo = m_ownLookupMemos
                       .emplace_back(std::make_unique<CZyrTableMemo>(*lookup, CZyrTableMemo::EServes::TableAndSource))
                       .get();
        m_lookupMemos.emplace_back(lookup, memo);
        lookup->SetTableMemo(memo);
    }
}

void CZyrMsExcelExchangeTable::ForgetMemos()
{
    for (const auto& [lookup, memo] : m_lookupMemos)
        lookup->SetTableMemo(nullptr);
    m_lookupMemos.clear();
    m_ownLookupMemos.clear();
    if (m_pTableMemo) {
        m_pRecordset->SetTableMemo(nullptr);
        m_pTableMemo.reset();
    }
}

void CZyrMsExcelExchangeTable::WriteThroughMemos(const std::vector<CZyrRecordset*>& sets,
                                                 const std::function<void()>& writes)
{
    CZyrTransactionScope written(*m_pExchange->GetDatabase(), {.snapshot = true});
    const auto forget = qScopeGuard([this] { ForgetMemos(); });
    MakeLookupMemos(sets);
    try {
        writes();
    } catch (...) {
        written.Commit();
        throw;
    }
    written.Commit();
}

void CZyrMsExcelExchangeTable::NameColumnsBySheet(CZyrRecordset& set) const
{
    const auto declared = [](const CZyrRecordset& rows, QStringView field) -> const CZyrColumn* {
        const auto found = std::ranges::find_if(rows.GetColumns(), [field](const CZyrColumn& column) {
            return field.compare(column.name, Qt::CaseInsensitive) == 0;
        });
        return found == rows.GetColumns().end() ? nullptr : &*found;
    };
    for (const auto& column : GetColumns()) {
        const QString& field = column->m_strFieldName;
        if (column->m_strHeader.isEmpty())
            continue;
        if (declared(set, field))
            set.SetColumnCaption(field, column->m_strHeader);
        // A text column of a lookup ("EvidSklady.IdeEvidSkladu", or bare) names the key of the row it links: the
        // first such column of the sheet, by the text the row holds in it (a date or a number tells no row).
        const qsizetype dot = field.indexOf(u'.');
        const QStringView source = dot < 0 ? QStringView() : QStringView(field).left(dot);
        const QStringView lookupField = QStringView(field).mid(dot + 1);
        for (const std::unique_ptr<CZyrRecordset>& lookup : set.GetLookups()) {
            const QString key = lookup->GetFkColumn();
            if (key.isEmpty() || set.IsColumnNamed(key) ||
                (!source.isEmpty() && source.compare(lookup->GetSourceName(), Qt::CaseInsensitive) != 0) ||
                !IsTextColumn(declared(*lookup, lookupField)))
                continue;
            set.SetColumnCaption(key, column->m_strHeader);
            set.SetShownLookupColumn(key, lookupField.toString());
        }
    }
    // Rows of a table that no register names are the sheet's.
    if (const CZyrMsExcelExchangeTemplate* sheet = Template(); sheet && !sheet->m_strCaption.isEmpty())
        set.SetShownCaption(sheet->m_strCaption);
}

bool CZyrMsExcelExchangeTable::ImportEachRow()
{
    // A row refused as a duplicate names its fields by the sheet's headers, as the form names them by its labels.
    if (m_pRecordset)
        NameColumnsBySheet(*m_pRecordset);
    try {
        BeforeImport();
        m_nFailedRows = 0;
        const int end = ForEachDataRow(m_nBlankRowsTolerated, [this](int row) {
            if (!m_strCellRefusal.isEmpty())
                RowFailed(EStep::Storing, row, m_strCellRefusal);
            else if (AcceptRowForImport())
                ImportRow(row);
            else
                ++m_nFailedRows;
        });
        CountRows(end);
        AfterImport();
        return true;
    } catch (const CZyrComError&) {
        return false;
    }
}

void CZyrMsExcelExchangeTable::OpenRecordsetForRow()
{
    if (!m_pRecordset->Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + m_pRecordset->GetDefaultSQL() +
                        QStringLiteral("' v databázi !"));
}

bool CZyrMsExcelExchangeTable::OpenWithBaseFilter(const QString& condition)
{
    m_pRecordset->SetBaseFilter(condition);
    OpenRecordsetForRow();
    return !m_pRecordset->IsEOF();
}

std::optional<std::vector<long>> CZyrMsExcelExchangeTable::MemoKeys(const QString& condition, bool alternative)
{
    if (!m_pTableMemo || !m_matchedRow)
        return std::nullopt;
    const SRowMatch& match = m_matchedRow->match;
    const QString& column = alternative ? match.alternativeColumn : match.column;
    const QString& value = alternative ? match.alternativeValue : match.value;
    // Only the match's own condition: a sheet may find its rows by another.
    if (column.isEmpty() || condition != (alternative ? m_matchedRow->alternative : m_matchedRow->condition))
        return std::nullopt;
    return match.wholeNumber ? m_pTableMemo->KeysOfNumber(match.within, column, value.toLong(), match.parent)
                             : m_pTableMemo->KeysOf(match.within, column, value, match.parent);
}

QString CZyrMsExcelExchangeTable::NarrowByMemo(const QString& condition, const std::optional<std::vector<long>>& keys)
{
    if (!keys || keys->size() > 1)
        return condition;
    return SqlAnd(condition,
                  SqlKeyIn(m_pRecordset->GetSourceName() + QLatin1Char('.') + m_pRecordset->GetKeyColumn(), *keys));
}

bool CZyrMsExcelExchangeTable::FindRecord(const QString& condition, const QString& alternative)
{
    CZyrRecordset& set = *m_pRecordset;
    if (m_bAppendOnly) {
        if (!set.IsOpen()) {
            set.SetEmptyFilter();
            OpenRecordsetForRow();
        }
        set.AddNew();
        return false;
    }
    const std::optional<std::vector<long>> known = MemoKeys(condition, false);
    // The conditions come from the concrete table, every sheet value in them quoted.
    const QString narrowed = NarrowByMemo(condition, known);
    const std::optional<std::vector<long>> knownAlternative =
        alternative.isEmpty() ? std::vector<long>{} : MemoKeys(alternative, true);
    const QString narrowedAlternative = alternative.isEmpty() ? QString() : NarrowByMemo(alternative, knownAlternative);
    // A row the memo knows to be new would open on nothing: the set that the last new row left so
    // takes it as it stands, with the filter it would have been opened by last.
    if (known && known->empty() && knownAlternative && knownAlternative->empty() && set.IsOpenOnNoRow()) {
        set.SetBaseFilter(alternative.isEmpty() ? narrowed : narrowedAlternative);
        if (!m_bUpdateOnly)
            set.AddNew();
        return false;
    }
    if (set.IsOpen())
        set.Close();
    if (OpenWithBaseFilter(narrowed)) {
        set.Edit();
        return true;
    }
    if (!alternative.isEmpty()) {
        set.Close();
        if (OpenWithBaseFilter(narrowedAlternative)) {
            set.Edit();
            return true;
        }
    }
    if (!m_bUpdateOnly)
        set.AddNew();
    return false;
}

void CZyrMsExcelExchangeTable::ReportRecordNotFound()
{
    ZyrThrowDbError(
        QStringLiteral("Nebyl nalezen jedinečný záznam v databázi, přidání nového záznamu není povoleno !"));
}

void CZyrMsExcelExchangeTable::UpdateRecord()
{
    // A row of another node is never written: the row fails rather than passing as imported.
    if (!m_pRecordset->Update() && !m_pRecordset->IsOwnRow())
        ZyrThrowDbError(QStringLiteral("Vybraný záznam nelze uložit, protože patří cizímu uzlu!"));
}

void CZyrMsExcelExchangeTable::RowFailed(EStep step, int row, const QString& error)
{
    const QString prefixed = RowPrefix(row) + error;
    if (step == EStep::Finding)
        ZyrThrowDbError(prefixed);
    if (m_bStopOnError) {
        MarkRowError(row, ErrorColumn(), error);
        ZyrThrowDbError(prefixed);
    }
    if (step == EStep::Conditions || m_bAskOnError) {
        if (!ZyrAskYesNo(EZyrMessage::Question, prefixed + QStringLiteral("\n\nPokračovat v importu záznamů ?"),
                         EZyrDefaultButton::Yes))
            ZyrThrowDbError(QStringLiteral("Import předčasně ukončen uživatelem !"));
    }
    ++m_nFailedRows;
    MarkRowError(row, ErrorColumn(), error);
}

void CZyrMsExcelExchangeTable::TakeRowMatch()
{
    m_matchedRow.reset();
    std::optional<SRowMatch> match = GetRowMatch();
    if (!match)
        return;
    QString condition = MatchCondition(*match, match->column, match->value);
    QString alternative = match->alternativeColumn.isEmpty()
                              ? QString()
                              : MatchCondition(*match, match->alternativeColumn, match->alternativeValue);
    m_matchedRow = SMatchedRow{std::move(*match), std::move(condition), std::move(alternative)};
}

void CZyrMsExcelExchangeTable::SettleWrittenRows(bool undone)
{
    if (m_pTableMemo)
        m_pTableMemo->WrittenRowsSettled(undone);
    for (const auto& [lookup, memo] : m_lookupMemos)
        memo->WrittenRowsSettled(undone);
}

int CZyrMsExcelExchangeTable::MemosForgotten() const
{
    int forgotten = m_pTableMemo ? m_pTableMemo->TimesForgotten() : 0;
    for (const auto& [lookup, memo] : m_lookupMemos)
        forgotten += memo->TimesForgotten();
    return forgotten;
}

void CZyrMsExcelExchangeTable::ImportRow(int row)
{
    // A row the database refused for a row another writer stored meanwhile, which the memos did not
    // know of, is taken once more as the table stands now: it may find that row instead of adding one.
    const int forgotten = MemosForgotten();
    std::optional<std::pair<EStep, QString>> failure = TryRow();
    if (failure && MemosForgotten() != forgotten)
        failure = TryRow();
    if (failure)
        RowFailed(failure->first, row, failure->second);
}

std::optional<std::pair<CZyrMsExcelExchangeTable::EStep, QString>> CZyrMsExcelExchangeTable::TryRow()
{
    QString condition;
    QString alternative;
    try {
        if (!m_bAppendOnly) {
            TakeRowMatch();
            condition = GetRecordCondition();
            if (condition.isEmpty())
                ZyrThrowDbError(QStringLiteral("Nejsou zadány údaje jednoznačně identifikující záznam !"));
            alternative = GetAlternativeRecordCondition();
        }
    } catch (const CDBException& e) {
        return std::pair(EStep::Conditions, e.m_strError);
    }
    std::optional<std::pair<EStep, QString>> failure;
    {
        // A failed row leaves nothing of itself: neither a lookup row it inserted nor a half-written child.
        CZyrTransactionScope scope(*m_pExchange->GetDatabase());
        bool found = false;
        try {
            found = FindRecord(condition, alternative);
        } catch (const CDBException& e) {
            failure.emplace(EStep::Finding, e.m_strError);
        }
        if (!failure) {
            try {
                if (!found && m_bUpdateOnly)
                    ReportRecordNotFound();
                StoreRow();
                UpdateRecord();
                AfterRowStored();
                scope.Commit();
            } catch (const CDBException& e) {
                if (m_pRecordset->m_nEditMode != CRecordset::noMode)
                    m_pRecordset->CancelUpdate();
                failure.emplace(EStep::Storing, e.m_strError);
            }
        }
    }
    // The rows the undone row wrote (or removed) before its commit are as they were again.
    if (failure)
        SettleWrittenRows(true);
    else
        TellCommittedRow();
    return failure;
}

void CZyrMsExcelExchangeTable::TellCommittedRow()
{
    try {
        // A record its save told the memo of is read already.
        if (m_pTableMemo && !m_pTableMemo->IsUnsettled(m_pRecordset->GetKey()))
            m_pTableMemo->RowCommitted(m_pRecordset->GetKey());
        for (const auto& [lookup, memo] : m_lookupMemos) {
            // The record names the row the lookup found or added, or none.
            if (const long* key = lookup->GetFkMember(); key && *key > 0 && *key != kPseudoNullLong)
                memo->RowCommitted(*key);
        }
    } catch (const CDBException& e) {
        // The row is committed: only what the memos answer next is in doubt, so they read the table again.
        ZyrLogFailure("CZyrMsExcelExchangeTable::TellCommittedRow", e);
        if (m_pTableMemo)
            m_pTableMemo->Forget();
        for (const auto& [lookup, memo] : m_lookupMemos)
            memo->Forget();
    }
    SettleWrittenRows(false);
}

// ---- Copy.

void CZyrMsExcelExchangeTable::BackToSource(int row)
{
    m_pExchange->ActivateWorkbook();
    m_sourceSheet.Range(QStringLiteral("A") + QString::number(row)).Select();
}

void CZyrMsExcelExchangeTable::PasteRow(int row, CZyrExcelWorksheet& sheet, bool target)
{
    m_nCurrentRow = row;
    m_sourceSheet.Range(QStringLiteral("%1:%1").arg(row)).Copy();
    if (target)
        m_pExchange->ActivateTargetWorkbook();
    else
        m_pExchange->ActivateRejectsWorkbook();
    sheet.Paste();
}

void CZyrMsExcelExchangeTable::CopyRowToTarget(int row)
{
    PasteRow(row, m_targetSheet, true);
    // Accepted rows follow one another from row 2 of the target.
    const int targetRow = row - m_nFailedRows;
    if (!m_strRowMessage.isEmpty())
        MarkTargetRowError(targetRow, ErrorColumn(), m_strRowMessage);
    AfterRowCopied(targetRow);
    m_targetSheet.Range(QStringLiteral("A") + QString::number(targetRow + 1)).Select();
    BackToSource(row);
}

void CZyrMsExcelExchangeTable::CopyRowToRejects(int row)
{
    PasteRow(row, m_rejectsSheet, false);
    // The failed count includes this row already: refused rows follow one another from row 2.
    m_rejectsSheet.Range(QStringLiteral("A") + QString::number(m_nFailedRows + 2)).Select();
    BackToSource(row);
}

bool CZyrMsExcelExchangeTable::CopyRows()
{
    try {
        BeforeCopy();
        const bool rejects = m_pExchange->HasRejectsWorkbook();
        m_sourceSheet.Range(QStringLiteral("1:1")).Copy();
        m_pExchange->ActivateTargetWorkbook();
        m_targetSheet.Paste();
        m_targetSheet.Range(QStringLiteral("A2")).Select();
        if (rejects) {
            m_pExchange->ActivateRejectsWorkbook();
            m_rejectsSheet.Paste();
            m_rejectsSheet.Range(QStringLiteral("A2")).Select();
        }
        BackToSource(1);
        m_nFailedRows = 0;
        m_strRowMessage.clear();
        const int end = ForEachDataRow(0, [this, rejects](int row) {
            m_strRowMessage = m_strCellRefusal;
            if (m_strRowMessage.isEmpty() && AcceptRowForCopy(row)) {
                CopyRowToTarget(row);
            } else {
                ++m_nFailedRows;
                if (rejects)
                    CopyRowToRejects(row);
                else if (!m_strRowMessage.isEmpty())
                    MarkRowError(row, ErrorColumn(), m_strRowMessage);
            }
            m_strRowMessage.clear();
        });
        // Rows that went to the rejects workbook count as handled.
        if (rejects)
            m_nFailedRows = 0;
        CountRows(end);
        AfterCopy(end - 2);
        m_pExchange->ActivateTargetWorkbook();
        m_targetSheet.Range(QStringLiteral("A1")).Select();
        if (rejects) {
            m_pExchange->ActivateRejectsWorkbook();
            m_rejectsSheet.Range(QStringLiteral("A1")).Select();
        }
        BackToSource(1);
        return true;
    } catch (const CZyrComError&) {
        return false;
    }
}
