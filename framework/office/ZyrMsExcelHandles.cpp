/*
 * Offers an Excel-like object model over workbooks held in memory, through handles for the
 * application, workbooks, sheets and ranges. A workbook handle passes the session and a shared
 * workbook pointer on to its sheet and range handles, while the sheet is a raw pointer into the
 * workbook's list. Workbooks enter the session through Adopt and leave it through Close. The
 * session keeps the active workbook and one clipboard, the workbook its active sheet, and the
 * sheet its selection. A row is therefore carried over by Copy on a source range, Select on the
 * target cell and Paste on the target sheet.
 */
#include "framework/office/ZyrMsExcelHandles.h"

#include "framework/document/ZyrWorkbookXls.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsWord.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int kMaxSheetName = 31;
constexpr int kNewWorkbookSheets = 3;

// Two error codes keep the cases apart: this one for a handle with nothing behind it, RaiseFail
// for an operation refused on a live object. Since neither returns, the accessors can dereference
// straight after their null test.
[[noreturn]] void RaisePointer()
{
    throw CZyrComError(kZyrErrorPointer, QStringLiteral("Objekt sešitu není k dispozici."));
}

[[noreturn]] void RaiseFail(const QString& text)
{
    throw CZyrComError(kZyrErrorFail, text);
}

std::unique_ptr<CZyrWorksheet> NewSheet(int n)
{
    return std::make_unique<CZyrWorksheet>(QStringLiteral("List%1").arg(n));
}

} // namespace

// ---- Range.

CZyrExcelRange::CZyrExcelRange(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook, CZyrWorksheet* sheet,
                               const CZyrCellRange& range)
    : m_pSession(session), m_pWorkbook(std::move(workbook)), m_pSheet(sheet), m_range(range)
{
}

CZyrWorksheet& CZyrExcelRange::Sheet() const
{
    if (!m_pSheet)
        RaisePointer();
    return *m_pSheet;
}

// Writes through a range pass here so that the workbook is marked modified; reading, selecting and
// copying use Sheet() and leave the mark alone. Sheet() has to come first, because it raises for
// an empty handle before m_pWorkbook is dereferenced.
CZyrWorksheet& CZyrExcelRange::EditSheet() const
{
    CZyrWorksheet& sheet = Sheet();
    m_pWorkbook->m_bModified = true;
    return sheet;
}

void CZyrExcelRange::SetFormulaR1C1(const QString& entry)
{
    CZyrWorksheet& sheet = EditSheet();
    // A whole row or column would mean a million cells; the program never puts a value there.
    if (m_range.bWholeRows || m_range.bWholeColumns)
        RaiseFail(QStringLiteral("Hodnotu nelze vložit do celého řádku ani sloupce."));
    // Each cell of the range gets the same entry text, one Enter call per cell.
    for (int row = m_range.firstRow; row <= m_range.lastRow; ++row) {
        for (int column = m_range.firstColumn; column <= m_range.lastColumn; ++column)
            sheet.Enter(row, column, entry);
    }
}

void CZyrExcelRange::SetFormula(const QString& entry)
{
    SetFormulaR1C1(entry);
}

void CZyrExcelRange::SetLiteral(const QString& value)
{
    // An entry starting with '=' would be taken for a formula, and a leading apostrophe for
    // Excel's text mark. One more apostrophe in front keeps both literal: "=A1" is entered as
    // "'=A1" and "'x" as "''x". Other values go in unchanged, so digits get no text mark.
    const bool typed = value.startsWith(QLatin1Char('=')) || value.startsWith(QLatin1Char('\''));
    SetFormulaR1C1(typed ? QLatin1Char('\'') + value : value);
}

void CZyrExcelRange::Format(const CZyrCellFormat& format)
{
    EditSheet().ApplyFormat(m_range, format);
}

void CZyrExcelRange::SetNumberFormat(const QString& code)
{
    Format({.numberFormat = InvariantFormat(code)});
}

void CZyrExcelRange::SetColumnWidth(float width)
{
    if (width < 0.0f || width > 255.0f)
        RaiseFail(QStringLiteral("Šířka sloupce musí být mezi 0 a 255."));
    EditSheet().SetColumnWidth(m_range, double(width));
}

void CZyrExcelRange::SetHorizontalAlignment(long alignment)
{
    if (alignment != kZyrAlignLeft && alignment != kZyrAlignRight && alignment != kZyrAlignCenter)
        RaiseFail(QStringLiteral("Neznámé vodorovné zarovnání."));
    // Only the alignment is named in the format; its other members keep their default values. The
    // other single-attribute setters do the same.
    Format({.horizontal = int(alignment)});
}

void CZyrExcelRange::SetVerticalAlignment(long alignment)
{
    if (alignment != kZyrAlignTop && alignment != kZyrAlignBottom && alignment != kZyrAlignCenter)
        RaiseFail(QStringLiteral("Neznámé svislé zarovnání."));
    Format({.vertical = int(alignment)});
}

void CZyrExcelRange::SetWrapText(short wrap)
{
    // Any non-zero value counts as true, so both 1 and the COM true value -1 switch wrapping on.
    // SetFontBold follows the same rule.
    Format({.wrap = wrap != 0});
}

void CZyrExcelRange::SetFontBold(short bold)
{
    Format({.bold = bold != 0});
}

void CZyrExcelRange::SetInteriorColorIndex(long index)
{
    const std::optional<unsigned> color = PaletteColor(index);
    if (!color)
        RaiseFail(QStringLiteral("Neznámé číslo barvy."));
    Format({.fill = *color});
}

QString CZyrExcelRange::GetFormulaR1C1() const
{
    const CZyrCell* cell = Cell();
    return cell ? ZyrFormulaBarText(*cell) : QString();
}

QString CZyrExcelRange::GetText() const
{
    const CZyrCell* cell = Cell();
    return cell ? ZyrDisplayedText(*cell) : QString();
}

// A range of several cells is read by its top left cell only. The result may be null where the
// sheet holds no cell, which the text getters turn into an empty string.
const CZyrCell* CZyrExcelRange::Cell() const
{
    return Sheet().Find(m_range.firstRow, m_range.firstColumn);
}

void CZyrExcelRange::Select()
{
    CZyrWorksheet& sheet = Sheet();
    // The selection is stored per sheet and decides where a later Paste on that sheet begins.
    // Selecting also makes the sheet and its workbook active.
    sheet.m_selection = m_range;
    CZyrExcelWorksheet(m_pSession, m_pWorkbook, &sheet).Select();
}

void CZyrExcelRange::Copy()
{
    CZyrWorksheet& sheet = Sheet();
    if (!m_pSession)
        RaisePointer();
    CZyrExcelClipboard clipboard;
    // Walks the stored cells, not the addresses of the range, so the cost follows the sheet's
    // content. Positions are kept relative to the range's first cell: the cell at row 7, column 3
    // of a range starting at row 7, column 2 is stored under (0, 1). Addresses without a cell
    // leave no entry, and Paste does not touch their counterparts.
    for (const auto& [position, cell] : sheet.m_cells) {
        if (position.first >= m_range.firstRow && position.first <= m_range.lastRow &&
            position.second >= m_range.firstColumn && position.second <= m_range.lastColumn)
            clipboard.cells.push_back(
                {{position.first - m_range.firstRow, position.second - m_range.firstColumn}, cell});
    }
    // Set even when no cell was found, so that pasting an empty row is a valid operation that
    // writes nothing, unlike pasting before any copy.
    clipboard.bFilled = true;
    m_pSession->clipboard = std::move(clipboard);
}

QString CZyrExcelRange::InvariantFormat(const QString& code)
{
    // The unescaped dots match any character, so "# ##0,00" and "#.##0,00" both become "#,##0.00".
    // The anchors limit this to the whole code; a longer one only has its year letters changed, as
    // "dd.mm.rrrr" to "dd.mm.yyyy".
    static const QRegularExpression money(QStringLiteral("^#.##0.00$"));
    if (money.match(code).hasMatch())
        return QStringLiteral("#,##0.00");
    QString invariant = code;
    return invariant.replace(QStringLiteral("rrrr"), QStringLiteral("yyyy"));
}

std::optional<unsigned> CZyrExcelRange::PaletteColor(long index)
{
    // The first entries of the program's standard palette.
    static constexpr unsigned kPalette[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                            0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
    // Colour numbers start at 1: index 3 gives the entry 0xFF0000, while 0 and 9 give no colour
    // and the caller raises.
    if (index < 1 || index > long(std::size(kPalette)))
        return std::nullopt;
    return kPalette[index - 1];
}

// ---- Worksheet.

CZyrExcelWorksheet::CZyrExcelWorksheet(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook,
                                       CZyrWorksheet* sheet)
    : m_pSession(session), m_pWorkbook(std::move(workbook)), m_pSheet(sheet)
{
}

CZyrWorksheet& CZyrExcelWorksheet::Sheet() const
{
    if (!m_pSheet)
        RaisePointer();
    return *m_pSheet;
}

CZyrExcelRange CZyrExcelWorksheet::Range(const QString& first, const QString& last) const
{
    CZyrWorksheet& sheet = Sheet();
    std::optional<CZyrCellRange> range = ZyrParseRange(first);
    if (range && !last.isEmpty()) {
        const std::optional<CZyrCellRange> other = ZyrParseRange(last);
        // Both addresses must be of one kind; a whole column paired with a single cell is refused.
        // Resetting the range leads to the same error as an address that cannot be parsed.
        if (!other || other->bWholeRows != range->bWholeRows || other->bWholeColumns != range->bWholeColumns) {
            range.reset();
        } else {
            // The result is the rectangle around both addresses, so corners may come in any order:
            // "C5" and "A2" give rows 2 to 5 and columns 1 to 3.
            range->firstRow = std::min(range->firstRow, other->firstRow);
            range->firstColumn = std::min(range->firstColumn, other->firstColumn);
            range->lastRow = std::max(range->lastRow, other->lastRow);
            range->lastColumn = std::max(range->lastColumn, other->lastColumn);
        }
    }
    if (!range)
        RaiseFail(QStringLiteral("Neplatná adresa oblasti '") + first +
                  (last.isEmpty() ? QString() : QStringLiteral("', '") + last) + QStringLiteral("'."));
    return CZyrExcelRange(m_pSession, m_pWorkbook, &sheet, *range);
}

const CZyrCell* CZyrExcelWorksheet::Cell(int row, int column) const
{
    return Sheet().Find(row, column);
}

QString CZyrExcelWorksheet::GetName() const
{
    return Sheet().m_strName;
}

bool CZyrExcelWorksheet::IsValidSheetName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[:\\\\/?*\\[\\]]"));
    return !name.isEmpty() && name.size() <= kMaxSheetName && !forbidden.match(name).hasMatch();
}

void CZyrExcelWorksheet::SetName(const QString& name)
{
    CZyrWorksheet& sheet = Sheet();
    if (!IsValidSheetName(name))
        RaiseFail(QStringLiteral("Neplatný název listu '") + name + QStringLiteral("'."));
    // Names must be unique regardless of case. The sheet itself is passed over, so a change of
    // case alone, "list1" to "List1", is accepted. The name is assigned only after all checks, so
    // a refusal keeps the old one.
    for (const std::unique_ptr<CZyrWorksheet>& other : m_pWorkbook->m_sheets) {
        if (other.get() != &sheet && other->m_strName.compare(name, Qt::CaseInsensitive) == 0)
            RaiseFail(QStringLiteral("List s názvem '") + name + QStringLiteral("' již existuje."));
    }
    sheet.m_strName = name;
    m_pWorkbook->m_bModified = true;
}

void CZyrExcelWorksheet::Delete()
{
    CZyrWorksheet& sheet = Sheet();
    auto& sheets = m_pWorkbook->m_sheets;
    if (sheets.size() < 2)
        RaiseFail(QStringLiteral("Sešit musí obsahovat alespoň jeden list."));
    const auto found = std::find_if(sheets.begin(), sheets.end(),
                                    [&sheet](const std::unique_ptr<CZyrWorksheet>& s) { return s.get() == &sheet; });
    // The position must be taken before the erase, which destroys the sheet and invalidates the
    // iterator.
    const int at = int(found - sheets.begin());
    sheets.erase(found);
    // Keeps the active index on the same sheet when an earlier one goes, and within the list when
    // the last one goes. With three sheets and index 2, deleting the third leaves two sheets and
    // index 1. Deleting the active first sheet keeps 0, which now means its successor.
    if (m_pWorkbook->m_nActiveSheet > at || m_pWorkbook->m_nActiveSheet >= int(sheets.size()))
        --m_pWorkbook->m_nActiveSheet;
    m_pWorkbook->m_bModified = true;
    // Later calls through this handle raise the pointer error instead of reaching the destroyed
    // sheet.
    m_pSheet = nullptr;
}

void CZyrExcelWorksheet::Select()
{
    CZyrWorksheet& sheet = Sheet();
    const auto& sheets = m_pWorkbook->m_sheets;
    const auto found = std::find_if(sheets.begin(), sheets.end(),
                                    [&sheet](const std::unique_ptr<CZyrWorksheet>& s) { return s.get() == &sheet; });
    if (found != sheets.end())
        m_pWorkbook->m_nActiveSheet = int(found - sheets.begin());
    if (m_pSession)
        m_pSession->pActive = m_pWorkbook.get();
}

void CZyrExcelWorksheet::Activate()
{
    Select();
}

void CZyrExcelWorksheet::Paste()
{
    CZyrWorksheet& sheet = Sheet();
    if (!m_pSession || !m_pSession->clipboard.bFilled)
        RaiseFail(QStringLiteral("Ve schránce nejsou žádné buňky."));
    // Each offset is added to the first cell of this sheet's own selection: offset (0, 1) at a
    // selection starting in row 3, column 1 lands in row 3, column 2. The clipboard stays filled,
    // so the same cells can be pasted again.
    for (const auto& [offset, cell] : m_pSession->clipboard.cells)
        sheet.m_cells[{sheet.m_selection.firstRow + offset.first, sheet.m_selection.firstColumn + offset.second}] =
            cell;
    m_pWorkbook->m_bModified = true;
}

// ---- Sheets.

CZyrExcelSheets::CZyrExcelSheets(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook)
    : m_pSession(session), m_pWorkbook(std::move(workbook))
{
}

CZyrWorkbook& CZyrExcelSheets::Workbook() const
{
    if (!m_pWorkbook)
        RaisePointer();
    return *m_pWorkbook;
}

// Chart sheets are counted too, which keeps the count in step with the indexes Item accepts.
long CZyrExcelSheets::Count() const
{
    return long(Workbook().m_sheets.size());
}

CZyrExcelWorksheet CZyrExcelSheets::Item(short index) const
{
    CZyrWorkbook& workbook = Workbook();
    if (index < 1 || size_t(index) > workbook.m_sheets.size())
        RaiseFail(QStringLiteral("List číslo %1 v sešitu není.").arg(index));
    // For a chart the caller gets an empty handle, not an error; the error comes with the first
    // call that needs the sheet.
    CZyrWorksheet* sheet = workbook.m_sheets[size_t(index - 1)].get();
    // A chart sheet is a sheet but no worksheet.
    return sheet->IsChart() ? CZyrExcelWorksheet() : CZyrExcelWorksheet(m_pSession, m_pWorkbook, sheet);
}

CZyrExcelWorksheet CZyrExcelSheets::Add()
{
    CZyrWorkbook& workbook = Workbook();
    int n = 1;
    const auto taken = [&workbook](const QString& name) {
        return std::any_of(workbook.m_sheets.begin(), workbook.m_sheets.end(),
                           [&name](const std::unique_ptr<CZyrWorksheet>& s) {
                               return s->m_strName.compare(name, Qt::CaseInsensitive) == 0;
                           });
    };
    // Takes the lowest free number: beside List1 and List3 the new sheet becomes List2.
    while (taken(QStringLiteral("List%1").arg(n)))
        ++n;
    const int at = std::clamp(workbook.m_nActiveSheet, 0, int(workbook.m_sheets.size()));
    // The new sheet goes before the active one and becomes active itself. The list holds owning
    // pointers, so the insertion moves only those, and handles to the other sheets keep pointing
    // at their sheets.
    workbook.m_sheets.insert(workbook.m_sheets.begin() + at, NewSheet(n));
    workbook.m_nActiveSheet = at;
    workbook.m_bModified = true;
    return CZyrExcelWorksheet(m_pSession, m_pWorkbook, workbook.m_sheets[size_t(at)].get());
}

// ---- Workbook.

CZyrExcelWorkbook::CZyrExcelWorkbook(CZyrExcelSession* session, std::shared_ptr<CZyrWorkbook> workbook)
    : m_pSession(session), m_pWorkbook(std::move(workbook))
{
}

CZyrWorkbook& CZyrExcelWorkbook::Workbook() const
{
    if (!m_pWorkbook)
        RaisePointer();
    return *m_pWorkbook;
}

CZyrExcelSheets CZyrExcelWorkbook::Sheets() const
{
    // Called only for its check, so an empty handle fails here and not later in the sheets'
    // handle.
    Workbook();
    return CZyrExcelSheets(m_pSession, m_pWorkbook);
}

void CZyrExcelWorkbook::Activate()
{
    Workbook();
    if (m_pSession)
        m_pSession->pActive = m_pWorkbook.get();
}

void CZyrExcelWorkbook::Close()
{
    Workbook();
    if (!m_pSession)
        return;
    std::erase(m_pSession->workbooks, m_pWorkbook);
    // The active pointer does not own its workbook, so it must not outlast the session's entry.
    // The comparison still works after the erase because this handle keeps a share. The most
    // recently added of the remaining workbooks becomes active, or none.
    if (m_pSession->pActive == m_pWorkbook.get())
        m_pSession->pActive = m_pSession->workbooks.empty() ? nullptr : m_pSession->workbooks.back().get();
}

void CZyrExcelWorkbook::SaveAs(const QString& path)
{
    CZyrWorkbook& workbook = Workbook();
    // The file is written as an xlsx package whatever extension the path has. The path and flags
    // change only after a successful write, so a failed save leaves the workbook marked as it was.
    if (!CZyrWorkbookXlsx::Write(workbook, path))
        RaiseFail(QStringLiteral("Sešit se nepodařilo uložit do souboru '") + path + QStringLiteral("'."));
    workbook.m_strPath = path;
    workbook.m_bSaved = true;
    workbook.m_bModified = false;
}

// ---- Workbooks.

CZyrExcelSession& CZyrExcelWorkbooks::Session() const
{
    if (!m_pSession)
        RaisePointer();
    return *m_pSession;
}

long CZyrExcelWorkbooks::Count() const
{
    return long(Session().workbooks.size());
}

CZyrExcelWorkbook CZyrExcelWorkbooks::Adopt(std::shared_ptr<CZyrWorkbook> workbook)
{
    CZyrExcelSession& session = Session();
    // The session's list gets its own share, which keeps the workbook alive behind the raw active
    // pointer once the caller's handle is gone.
    session.workbooks.push_back(workbook);
    session.pActive = workbook.get();
    return CZyrExcelWorkbook(&session, std::move(workbook));
}

CZyrExcelWorkbook CZyrExcelWorkbooks::Add()
{
    Session();
    auto workbook = std::make_shared<CZyrWorkbook>();
    for (int n = 1; n <= kNewWorkbookSheets; ++n)
        workbook->m_sheets.push_back(NewSheet(n));
    return Adopt(std::move(workbook));
}

CZyrExcelWorkbook CZyrExcelWorkbooks::Open(const QString& path)
{
    // Checks for a session before any file is read.
    Session();
    auto workbook = std::make_shared<CZyrWorkbook>();
    // A package is read as one, anything else as a binary workbook: each tells its own fault.
    QFile file(path);
    // "PK" are the first bytes of a ZIP archive, the container of xlsx. The content decides, not
    // the extension, and a file that cannot be opened goes to the binary reader.
    const bool package = file.open(QIODevice::ReadOnly) && file.read(2) == "PK";
    file.close();
    QString fault;
    if (package ? !CZyrWorkbookXlsx::Read(path, *workbook, &fault) : !CZyrWorkbookXls::Read(path, *workbook, &fault))
        RaiseFail(fault);
    workbook->m_bSaved = true;
    // Reached only after a successful read, so a failed open leaves the session's list and active
    // workbook unchanged.
    return Adopt(std::move(workbook));
}

// ---- Application.

CZyrMsExcel& CZyrExcelApplication::Excel() const
{
    if (!m_pExcel)
        RaisePointer();
    return *m_pExcel;
}

// There is no window to show, so the value is ignored and only a missing application is reported;
// SetWindowState works alike.
void CZyrExcelApplication::SetVisible(bool)
{
    Excel();
}

void CZyrExcelApplication::SetWindowState(long)
{
    Excel();
}

CZyrExcelWorkbooks CZyrExcelApplication::Workbooks() const
{
    return Excel().GetWorkbooks();
}

void CZyrExcelApplication::Quit()
{
    Excel().Quit();
}
