#pragma once

#include "framework/document/ZyrWorkbook.h"

#include <QString>
#include <memory>
#include <vector>

// The cells last copied, by their offset from the copied range's first cell.
struct CZyrExcelClipboard
{
    std::vector<std::pair<std::pair<int, int>, CZyrCell>> cells;
    bool bFilled = false;
};

// The open workbooks of the spreadsheet program, the active one and the clipboard.
struct CZyrExcelSession
{
    std::vector<std::shared_ptr<CZyrWorkbook>> workbooks;
    CZyrWorkbook* pActive = nullptr;
    CZyrExcelClipboard clipboard;
};

// The handles of the spreadsheet program's objects. An empty handle raises CZyrComError with
// kZyrErrorPointer on every call, as a call through an empty reference does; every change marks
// its workbook as changed.

class CZyrExcelRange
{
public:
    CZyrExcelRange() = default;
    CZyrExcelRange(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook, CZyrWorksheet* sheet,
                   const CZyrCellRange& range);

    bool IsEmpty() const { return !m_pSheet; }
    // What a user types into every cell of the range.
    void SetFormulaR1C1(const QString& entry);
    void SetFormula(const QString& entry);
    // The value as it reads: a text beginning with "=" or "'" stays that text, so that no value
    // taken from a sheet or the database becomes a formula.
    void SetLiteral(const QString& value);
    // The format in the program's own spelling ("dd.mm.rrrr", the locale's money format).
    void SetNumberFormat(const QString& code);
    // In characters of the standard font, for the range's columns.
    void SetColumnWidth(float width);
    void SetHorizontalAlignment(long alignment);
    void SetVerticalAlignment(long alignment);
    void SetWrapText(short wrap);
    // Font.Bold and Interior.ColorIndex of the range.
    void SetFontBold(short bold);
    void SetInteriorColorIndex(long index);

    // The first cell as the formula bar shows it (ZyrFormulaBarText).
    QString GetFormulaR1C1() const;
    // The first cell as it is shown, by its number format in the user's notation.
    QString GetText() const;
    // The first cell itself; null when it was never written.
    const CZyrCell* Cell() const;
    // The range becomes the selection of its sheet, which becomes the active sheet.
    void Select();
    // The range's cells to the clipboard.
    void Copy();

    // The file's code of a number format given in the program's spelling: the Czech year "rrrr"
    // becomes "yyyy", and a money format of any grouping and decimal characters "#,##0.00".
    static QString InvariantFormat(const QString& code);
    // The colour of an index of the program's standard palette as 0xRRGGBB; none for others.
    static std::optional<unsigned> PaletteColor(long index);

private:
    CZyrWorksheet& Sheet() const;
    // The sheet for a change: its workbook counts as changed.
    CZyrWorksheet& EditSheet() const;
    void Format(const CZyrCellFormat& format);

    CZyrExcelSession* m_pSession = nullptr;
    std::shared_ptr<CZyrWorkbook> m_pWorkbook;
    CZyrWorksheet* m_pSheet = nullptr;
    CZyrCellRange m_range;
};

class CZyrExcelWorksheet
{
public:
    CZyrExcelWorksheet() = default;
    CZyrExcelWorksheet(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook, CZyrWorksheet* sheet);

    bool IsEmpty() const { return !m_pSheet; }
    // "A1", "A1:B2", "1:1", "A:A", or the block spanned by two such addresses.
    CZyrExcelRange Range(const QString& first, const QString& last = QString()) const;
    // The cell at the row and column (from 1); null for an empty one.
    const CZyrCell* Cell(int row, int column) const;
    QString GetName() const;
    // Raises for a name longer than 31 characters, with one of ": \ / ? * [ ]", empty, or equal
    // to another sheet's name ignoring case.
    void SetName(const QString& name);
    // Removes the sheet from its workbook, whose next sheet becomes the active one; the handle is
    // empty afterwards. Raises for the workbook's last sheet.
    void Delete();
    // Both make the sheet the active one of its workbook and the workbook the active one.
    void Select();
    void Activate();
    // The clipboard's cells from the sheet's selection on; raises when nothing was copied.
    void Paste();
    CZyrWorksheet* Model() const { return m_pSheet; }

    static bool IsValidSheetName(const QString& name);

private:
    CZyrWorksheet& Sheet() const;

    CZyrExcelSession* m_pSession = nullptr;
    std::shared_ptr<CZyrWorkbook> m_pWorkbook;
    CZyrWorksheet* m_pSheet = nullptr;
};

class CZyrExcelSheets
{
public:
    CZyrExcelSheets() = default;
    CZyrExcelSheets(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook);

    bool IsEmpty() const { return !m_pWorkbook; }
    long Count() const;
    // From 1; raises for an index outside the sheets; empty for a chart sheet.
    CZyrExcelWorksheet Item(short index) const;
    // A new sheet "List<n>" (the next free n) before the active sheet, which it becomes.
    CZyrExcelWorksheet Add();

private:
    CZyrWorkbook& Workbook() const;

    CZyrExcelSession* m_pSession = nullptr;
    std::shared_ptr<CZyrWorkbook> m_pWorkbook;
};

class CZyrExcelWorkbook
{
public:
    CZyrExcelWorkbook() = default;
    CZyrExcelWorkbook(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook);

    bool IsEmpty() const { return !m_pWorkbook; }
    CZyrExcelSheets Sheets() const;
    void Activate();
    // Closes the workbook without showing it; the handle stays usable.
    void Close();
    // Writes the workbook as .xlsx into the file, which it then belongs to; raises when it fails.
    void SaveAs(const QString& path);
    CZyrWorkbook* Model() const { return m_pWorkbook.get(); }

private:
    CZyrWorkbook& Workbook() const;

    CZyrExcelSession* m_pSession = nullptr;
    std::shared_ptr<CZyrWorkbook> m_pWorkbook;
};

class CZyrExcelWorkbooks
{
public:
    CZyrExcelWorkbooks() = default;
    explicit CZyrExcelWorkbooks(CZyrExcelSession* session) : m_pSession(session) {}

    bool IsEmpty() const { return !m_pSession; }
    long Count() const;
    // A new workbook of three sheets "List1" to "List3", the first active.
    CZyrExcelWorkbook Add();
    // The workbook of an .xlsx file, or of an .xls file with its values alone; raises when it
    // cannot be read, with a Czech sentence of why.
    CZyrExcelWorkbook Open(const QString& path);

private:
    CZyrExcelSession& Session() const;
    CZyrExcelWorkbook Adopt(std::shared_ptr<CZyrWorkbook> workbook);

    CZyrExcelSession* m_pSession = nullptr;
};

class CZyrMsExcel;

// The spreadsheet program itself; its window is the desktop's, so showing and minimising do nothing.
class CZyrExcelApplication
{
public:
    CZyrExcelApplication() = default;
    explicit CZyrExcelApplication(CZyrMsExcel* excel) : m_pExcel(excel) {}

    bool IsEmpty() const { return !m_pExcel; }
    void SetVisible(bool visible);
    void SetWindowState(long state);
    CZyrExcelWorkbooks Workbooks() const;
    // Closes every workbook without showing it.
    void Quit();

private:
    CZyrMsExcel& Excel() const;

    CZyrMsExcel* m_pExcel = nullptr;
};
