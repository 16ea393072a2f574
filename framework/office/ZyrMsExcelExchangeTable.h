#pragma once

#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelTable.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CZyrMsExcelExchange;
class CZyrMsExcelExchangeTemplate;
class CZyrRecordset;
struct CZyrCell;

// One standardised table of an exchange workbook on the sheet named by its code: exported from
// its recordset, imported row by row (each row matched to a record by the conditions the
// concrete table builds, then added or updated, failed rows marked beside their data), or copied
// row by row into the target workbook with refused rows going to the rejects workbook. The
// concrete tables supply the columns, the recordset, the conditions and the storing of values.
class CZyrMsExcelExchangeTable : public CZyrMsExcelTable
{
public:
    CZyrMsExcelExchangeTable(CZyrMsExcelExchange* exchange, int tableNumber);
    ~CZyrMsExcelExchangeTable() override;

    // ---- Operations of the export table overridden.
    // Export: the base's bulk open; import and copy open nothing here.
    bool OpenRecordset() override;
    // Finds or creates the table's sheets in the workbooks of the mode; raises when it cannot.
    void OpenWorksheets() override;
    // The table's own recordset; on export with the extra filter, the export filter and sort.
    void PrepareRecordset() override;
    // The base, then on import and copy the header row.
    bool OpenSheet() override;

    // ---- Virtual operations, in the order of the framework.
    // Called on a new table object after the import.
    virtual void OnImportFinished() {}
    // Raises that a row's record was not found and no record may be added.
    virtual void ReportRecordNotFound();
    virtual void CopyRowToTarget(int row);
    virtual void AfterRowCopied(int) {}
    virtual void CopyRowToRejects(int row);
    // Whether the row goes to the target; may leave a text in the row message.
    virtual bool AcceptRowForCopy(int) { return true; }
    virtual void AfterCopy(int) {}
    virtual void BeforeCopy() {}
    virtual void AfterRowStored() {}
    // A row refused here is not imported and counts as failed.
    virtual bool AcceptRowForImport() { return true; }
    virtual void AfterImport() {}
    virtual void BeforeImport() {}
    virtual QString GetExportOrderBy() { return QString(); }
    // Writes the edited or added record.
    virtual void UpdateRecord();
    // Moves the columns' values into the recordset's fields, raising for an invalid value.
    virtual void StoreRow() {}
    // A sheet whose rows are found by one text column (or one column of whole numbers) alone,
    // within a condition that no row changes (and within the parent the row names, where one is
    // named), and whose rows write no other row of its table, names them: the condition, the
    // column of the recordset's source and the row's value. Its import then runs in one
    // transaction and asks the texts and identifiers it matches and checks of a memo of the table
    // read once, not of a scan of the table for each row.
    struct SRowMatch
    {
        QString within;
        QString column;
        QString value;
        // A row the value does not find is looked for by this column's text within the same
        // condition, where one is named.
        QString alternativeColumn{};
        QString alternativeValue{};
        // The column of the parent's key and the key of the parent the row names (the NULL
        // stand-in, which no row holds, for none).
        std::optional<CZyrParentKey> parent{};
        // The column holds whole numbers (another table's key) and the value is a number's
        // digits: the row is found by the number.
        bool wholeNumber = false;
    };
    virtual std::optional<SRowMatch> GetRowMatch() { return std::nullopt; }
    // The recordsets of other tables in which a row writes only the row its record names by the
    // recordset's key (a used lookup) or a row it writes through it, and removes none: while a
    // sheet with a row match (or one that appends through memos) imports, each asks a memo of its
    // own table, as the recordset does; the recordsets of one table and source share one.
    virtual std::vector<CZyrRecordset*> GetMemoLookups() { return {}; }
    // Memo lookups of a table that GetMemoLookups names under another source name, whose checks name no source:
    // each asks the memo of that table's lookup, so that either finds at once the rows the other added.
    virtual std::vector<CZyrRecordset*> GetMemoLookupsUnderAnotherName() { return {}; }
    // False for a sheet whose recordset's own unique checks and numbering ask the table's
    // statements (a memo would hold an entry per parent of them): its table keeps its indexes.
    virtual bool SavesThroughTheMemo() const { return true; }
    // An append-only sheet whose rows write no row of its table but their own: it imports as a
    // sheet with a row match does, its checks and its memo lookups answered by memos.
    virtual bool AppendsThroughMemos() const { return false; }
    // The condition (without WHERE) that selects the current row's record; every value in it
    // comes from the sheet and must be quoted as a literal (SqlTextLiteral). The row match's
    // unless a sheet gives another.
    virtual QString GetRecordCondition();
    // The condition of the row match's alternative, where it names one.
    virtual QString GetAlternativeRecordCondition();
    // Reads the row's cells into the columns; a cell that shows no value (an error, a formula whose
    // result the file does not keep) leaves the row's refusal in GetCellRefusal.
    virtual void ReadRow(int row);
    virtual void ReadHeaderRow();
    // False when the spreadsheet failed; database exceptions reach the workbook.
    virtual bool ImportRows();
    virtual QString GetExportFilter() { return QString(); }
    // The table's recordset; every concrete table gives one.
    virtual std::unique_ptr<CZyrRecordset> CreateRecordset();

    bool CopyRows();
    void ImportRow(int row);
    // For every column the previous row's value goes to the accumulator and the value empties.
    void ClearRowValues();
    void MatchHeaderCell(const QString& header);
    void CheckMandatoryColumns();
    QString GetRowMessage() const { return m_strRowMessage; }
    QString GetCellRefusal() const { return m_strCellRefusal; }
    void SetExtraFilter(const QString& filter) { m_strExtraFilter = filter; }
    int GetTableNumber() const { return m_nTableNumber; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    int GetFailedRows() const { return m_nFailedRows; }
    CZyrMsExcelExchange* GetExchange() const { return m_pExchange; }

protected:
    // The memo of the memo lookup of the recordset's table and source name (the lookup itself or
    // another recordset of its class) while a sheet with a row match imports or WriteThroughMemos writes; null
    // otherwise.
    CZyrTableMemo* LookupMemo(const CZyrRecordset& set) const;
    // Runs the writes of a sheet that writes after reading all its rows in one snapshot transaction, the recordsets
    // and every recordset of their tables and sources that the writes make asking and telling a memo of their table
    // read once (those of one table and source share one), not a scan of the table for each write. What was
    // written before a stop stays, as when each write commits on its own.
    void WriteThroughMemos(const std::vector<CZyrRecordset*>& sets, const std::function<void()>& writes);
    // The memo of the sheet's own table while a sheet with a row match imports; null otherwise.
    CZyrTableMemo* TableMemo() const { return m_pTableMemo.get(); }
    // The row match taken for the row being imported, which its record condition may build on; null
    // for a sheet without one.
    const SRowMatch* TakenRowMatch() const { return m_matchedRow ? &m_matchedRow->match : nullptr; }
    // The table's template; null for a number the workbook does not list.
    CZyrMsExcelExchangeTemplate* Template() const;
    QString SheetName() const;
    // "Při zpracování řádku 'r' listu '…' se vyskytla chyba: " and two line feeds: a sheet that writes after reading
    // all its rows names a refused row so too.
    QString RowPrefix(int row) const;

    int m_nTableNumber;
    int m_nCurrentRow = 0;
    int m_nCurrentColumn = 0;
    // One entry per header cell of the sheet: its column, or null for a caption no column has.
    std::vector<CZyrMsExcelColumn*> m_sheetColumns;
    int m_nFailedRows = 0;
    bool m_bAppendOnly = false;
    bool m_bUpdateOnly = false;
    bool m_bAskOnError = true;
    bool m_bStopOnError = false;
    int m_nBlankRowsTolerated = 0;
    QString m_strRowMessage;
    QString m_strCellRefusal;
    QString m_strExtraFilter;

private:
    // While a sheet with a row match imports.
    std::unique_ptr<CZyrTableMemo> m_pTableMemo;
    // The row match of the row being imported and its conditions, taken once for the row.
    struct SMatchedRow
    {
        SRowMatch match;
        QString condition;
        QString alternative;
    };
    std::optional<SMatchedRow> m_matchedRow;
    std::vector<std::unique_ptr<CZyrTableMemo>> m_ownLookupMemos;
    std::vector<std::pair<CZyrRecordset*, CZyrTableMemo*>> m_lookupMemos;
    // The kinds of the guarded steps of a row's import.
    enum class EStep
    {
        Conditions,
        Finding,
        Storing,
    };
    // Handles a failure of a row's step: raises it on, or marks the row and lets it go.
    void RowFailed(EStep step, int row, const QString& error);
    // One try of the row being imported: the step that failed and its text, none when it was stored.
    std::optional<std::pair<EStep, QString>> TryRow();
    // How often the run's memos were forgotten for another writer's rows.
    int MemosForgotten() const;
    // Gives each recordset the memo of its table and source, made where no earlier one is of them; each serves
    // every recordset of them that the run makes.
    void MakeLookupMemos(const std::vector<CZyrRecordset*>& sets);
    // The run's memos are given back and deleted.
    void ForgetMemos();
    // The memos read the rows the committed row wrote; a failed read is logged and the memos read the table again,
    // the row standing committed.
    void TellCommittedRow();
    // Finds the row's record by the condition (or the alternative) and starts editing it, or adds
    // one; false when none was found and none may be added.
    bool FindRecord(const QString& condition, const QString& alternative);
    // Takes the row match of the row being imported, for its conditions and the memo's answers.
    void TakeRowMatch();
    // Ends what the row's memos read of rows written before its commit: undone, they read them again.
    void SettleWrittenRows(bool undone);
    // Opens the recordset; raises when it cannot.
    void OpenRecordsetForRow();
    // Opens it with the condition as its base filter; true when a record was selected.
    bool OpenWithBaseFilter(const QString& condition);
    // The keys the memo knows of the row match's text (or of its alternative's) when the condition
    // is the match's own; nullopt when the memo cannot answer the condition.
    std::optional<std::vector<long>> MemoKeys(const QString& condition, bool alternative);
    // The condition narrowed by key to the one record (or none) the memo knows; the condition
    // itself when the memo does not answer it or the text names several.
    QString NarrowByMemo(const QString& condition, const std::optional<std::vector<long>>& keys);
    // The rows' import, each row in a transaction of its own.
    bool ImportEachRow();
    // Names the recordset's columns for a refused duplicate by the sheet's headers, a key by the header of the
    // sheet's column that names its linked row, the rows by the sheet's caption.
    void NameColumnsBySheet(CZyrRecordset& set) const;
    // Copies the source's row and pastes it at the selection of the target or rejects sheet,
    // with that sheet's workbook active.
    void PasteRow(int row, CZyrExcelWorksheet& sheet, bool target);
    // Activates the source workbook and selects the row's first cell there.
    void BackToSource(int row);
    // Reads the data rows from row 2 while they are not empty (passing over up to the tolerated
    // empty rows) and hands each to the handler; returns the first row past them.
    // The value and text of the cell at the current row and column into the column, or the row's refusal when it
    // shows no value.
    void ReadCell(const CZyrCell* read, CZyrMsExcelColumn& column);
    // The address of the current row's cell in the current column ("B7"), for a message.
    QString CurrentCell() const;
    // The row's refusal when an outline number cell holds a fraction or a date.
    void RefuseOutlineNumber(const CZyrCell& value, const CZyrMsExcelColumn& column, const QString& cell);
    template <typename Handler> int ForEachDataRow(int tolerated, Handler&& handle);
    void CountRows(int end);
    int ErrorColumn() const { return int(m_sheetColumns.size()) + 1; }

    CZyrMsExcelExchange* m_pExchange;
};
