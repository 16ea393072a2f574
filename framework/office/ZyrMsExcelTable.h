#pragma once

#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/office/ZyrMsExcelHandles.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrListView;
class CZyrMsExcel;
class CZyrRecordset;

// Writes the rows of a recordset into a worksheet as a table: the captions in row 1, one row per
// record from row 2 on, each cell by the SQL type of its column. Without columns of its own it
// takes the visible columns and the rows of an attached list.
class CZyrMsExcelTable
{
public:
    explicit CZyrMsExcelTable(CZyrMsExcel* owner);
    CZyrMsExcelTable(const CZyrMsExcelTable&) = delete;
    CZyrMsExcelTable& operator=(const CZyrMsExcelTable&) = delete;
    virtual ~CZyrMsExcelTable();

    // ---- Virtual operations, in the order of the framework.
    virtual void BindColumns();
    // Whether the recordset row of the index is exported (-1 always is).
    virtual bool CheckSelection(int row);
    virtual void BeforeExportRow() {}
    virtual void AfterExportRow() {}
    // Whether every column's read value is empty.
    virtual bool IsRowEmpty();
    virtual bool OpenRecordset();
    virtual void OpenWorksheets();
    virtual bool AreWorksheetsOpen() { return m_bWorksheetsOpen; }
    virtual void PrepareRecordset();
    virtual void ExportRows();
    virtual void WriteHeaderRow();
    virtual void FormatColumns();
    virtual void AddColumnsToFetch();
    virtual bool Export();
    virtual bool OpenSheet();
    virtual void DefineColumns();

    // The table owns the column from now on.
    CZyrMsExcelColumn* AddColumn(std::unique_ptr<CZyrMsExcelColumn> column);
    bool HasListView() const { return m_pListView != nullptr; }
    void SetListView(CZyrListView* list) { m_pListView = list; }
    // The keys of the rows to write, in the order they are written; a row of another key is not written. Empty: every
    // row (or the list's selection), in the recordset's order.
    void SetRowOrder(std::vector<long> keys) { m_rowOrder = std::move(keys); }
    void SetTypedDates(bool on) { m_bTypedDates = on; }
    void SetTypedMoney(bool on) { m_bTypedMoney = on; }
    bool IsTypedDates() const { return m_bTypedDates; }
    bool IsTypedMoney() const { return m_bTypedMoney; }
    int GetExportedRows() const { return m_nExportedRows; }
    CZyrExcelWorksheet GetWorksheet() const { return m_sourceSheet; }
    // "*" into the cell of the column (from 1) and row, and the text into the cell right of it,
    // on the source or the target sheet.
    void MarkRowError(int row, int column, const QString& text);
    void MarkTargetRowError(int row, int column, const QString& text);
    const std::vector<std::unique_ptr<CZyrMsExcelColumn>>& GetColumns() const { return m_columns; }

    static QString ColumnLetter(int column);
    static float PixelsToColumnWidth(int pixels) { return float(pixels / 6.5); }
    // The money format of the user's locale: "#", its grouping character, "##0", its decimal
    // point, "00".
    static QString LocaleMoneyFormat();

    // The export of a list: a new workbook with the list on its first sheet, handed to the user
    // when it is done.
    static bool ExportList(CZyrListView& list);

protected:
    std::vector<std::unique_ptr<CZyrMsExcelColumn>> m_columns;
    CZyrRecordset* m_pRecordset = nullptr;
    // A recordset of the table's own; empty when it borrows the list's.
    std::unique_ptr<CZyrRecordset> m_pOwnRecordset;
    bool m_bSheetOpen = false;
    bool m_bWorksheetsOpen = false;
    CZyrMsExcel* m_pOwner;
    CZyrListView* m_pListView = nullptr;
    CZyrExcelWorksheet m_sourceSheet;
    // The sheets of the target and rejects workbooks of a copy.
    CZyrExcelWorksheet m_targetSheet;
    CZyrExcelWorksheet m_rejectsSheet;
    bool m_bRecordsetBorrowed = false;
    int m_nExportedRows = -1;
    std::vector<long> m_rowOrder;
    bool m_bTypedDates = false;
    bool m_bTypedMoney = true;
};
