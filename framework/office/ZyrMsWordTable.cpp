/*
 * Writes a recordset into the document, as one list with a header row or, in the record layout, as
 * a two-column table per record. Export prepares data and document, keeps the typing format found
 * at the caret, and then fills the table from top to bottom. New rows are copies of the last one,
 * so widths, alignment and look must be settled on a row before the next is appended. Formatting
 * goes through CZyrMsWord and works on its selection, which is why a cell is entered or a row
 * selected first.
 */
#include "framework/office/ZyrMsWordTable.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"

#include <algorithm>

namespace {

// The table's rows are read in rowsets of this many rows.
constexpr long kFetchRows = 500;
// The size the header-row formatting gives every cell of the table (points).
constexpr float kRowFontSize = 10;
// The table stands a little to the right of the text, as its cells' padding does.
constexpr double kLeftIndentCm = 0.12;
constexpr int kWhite = 8;

double WidthToPoints(double thousandthsOfCm)
{
    // A column width of 4000 is 4 cm, about 113.4 points.
    return CZyrMsWord::CentimetersToPoints(thousandthsOfCm / 1000);
}

} // namespace

CZyrMsWordTable::CZyrMsWordTable(CZyrMsWord& word) : m_word(word) {}

CZyrMsWordTable::CZyrMsWordTable(CZyrMsWord& word, std::unique_ptr<CZyrRecordset> recordset)
    : m_pRecordset(std::move(recordset)), m_word(word)
{
}

CZyrMsWordTable::~CZyrMsWordTable()
{
    // Members are destroyed in reverse order of declaration, which would take the recordset before
    // the columns; clearing them here lets the columns go while it still exists.
    m_columns.clear();
    if (m_pRecordset && m_pRecordset->IsOpen())
        m_pRecordset->Close();
}

void CZyrMsWordTable::SetRecordset(std::unique_ptr<CZyrRecordset> recordset)
{
    m_pRecordset = std::move(recordset);
}

CZyrMsWordColumn* CZyrMsWordTable::AddColumn(std::unique_ptr<CZyrMsWordColumn> column)
{
    m_columns.push_back(std::move(column));
    return m_columns.back().get();
}

void CZyrMsWordTable::SetRecordLayout(int labelWidth, int valueWidth)
{
    m_bRecordLayout = true;
    m_nLabelWidth = labelWidth;
    m_nValueWidth = valueWidth;
}

void CZyrMsWordTable::SetFont(const QString& name, float size)
{
    m_fFontSize = size;
    // The table keeps the size with its fraction, the selection gets whole points: 10.5 is passed
    // on as 10. The name is not stored here.
    m_word.SetFont(name, static_cast<int>(size));
}

CZyrRecordset& CZyrMsWordTable::RecordsetOf(const CZyrMsWordColumn& column) const
{
    // Without a recordset of the column's own, m_pRecordset must be set; Prepare checks that
    // before the first use.
    return column.GetOwnRecordset() ? *column.GetOwnRecordset() : *m_pRecordset;
}

bool CZyrMsWordTable::Prepare()
{
    BeforePrepare();
    if (!m_pRecordset)
        return m_columns.empty();
    // Fields and rowset size are given before Open, as they shape what it fetches. Computed
    // columns have no field to ask for.
    for (const auto& column : m_columns)
        if (!column->IsComputed())
            RecordsetOf(*column).AddFetchColumn(column->GetFieldName(), true);
    if (m_columns.empty())
        return true;
    m_pRecordset->SetMultiFetchRows(kFetchRows);
    if (!m_pRecordset->Open())
        return false;
    if (m_word.IsStarted())
        return true;
    if (!m_word.Start(true))
        return false;
    return m_word.NewDocument(QString(), QString(), true, false, false);
}

bool CZyrMsWordTable::Export()
{
    if (!Prepare())
        return false;
    if (m_columns.empty())
        return true;
    // Only a CZyrComError raised while writing becomes false. Prepare stands outside the try, and
    // other exceptions, such as std::out_of_range from at(), reach the caller.
    try {
        m_baseFormat = m_word.EditDocument().TypingFormat();
        if (m_bRecordLayout)
            ExportRecords();
        else
            ExportList();
    } catch (const CZyrComError&) {
        return false;
    }
    return true;
}

bool CZyrMsWordTable::RememberValues()
{
    bool differs = false;
    // RememberValue stands before the || so that it runs for every column. The other way round,
    // the first difference would leave the later columns with stale texts for the next comparison.
    for (const auto& column : m_columns)
        differs = column->RememberValue(column->FieldText(RecordsetOf(*column))) || differs;
    return differs;
}

void CZyrMsWordTable::ExportList()
{
    AddTable(static_cast<int>(m_columns.size()));
    FormatHeaderRow();
    // Without the cell move that would append a row to a table of one column.
    m_word.ResetParagraphFormat();
    SetColumnWidths();
    WriteHeaderTexts();
    PrepareDataRow();
    CZyrRecordset& recordset = *m_pRecordset;
    int rowNumber = 0;
    // With skipping on, a record is compared with the one before it: A, A, B, A gives three rows,
    // numbered 1, 2 and 3. RememberValues comes first in the condition, so it runs even without
    // skipping.
    for (bool first = true; !recordset.IsEOF(); recordset.MoveNextRow()) {
        // The first record is always written, even when its texts are all empty.
        if (!RememberValues() && m_bSkipRepeatedRows && !first)
            continue;
        // The first record goes into the row WriteHeaderTexts already appended; an empty recordset
        // leaves that row blank.
        if (!first)
            AppendRow();
        first = false;
        ++rowNumber;
        const int row = static_cast<int>(Table().rows.size()) - 1;
        for (int cell = 0; cell < static_cast<int>(m_columns.size()); ++cell) {
            CZyrMsWordColumn& column = *m_columns[cell];
            EnterCell(row, cell, TextFormat(false, RowFontSize()));
            column.SetRowNumber(rowNumber);
            column.WriteCell(RecordsetOf(column), m_word);
        }
    }
    m_word.EndOfDocument();
}

void CZyrMsWordTable::ExportRecords()
{
    CZyrRecordset& recordset = *m_pRecordset;
    int recordNumber = 0;
    for (bool first = true; !recordset.IsEOF(); recordset.MoveNextRow()) {
        if (!RememberValues() && m_bSkipRepeatedRows && !first)
            continue;
        // Without a paragraph between them the next table could join the one above.
        if (!first)
            m_word.TypeParagraph();
        first = false;
        ++recordNumber;
        AddTable(2);
        FormatHeaderRow();
        m_word.ResetParagraphFormat();
        SetRecordColumnWidths();
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            CZyrMsWordColumn& column = *m_columns[i];
            column.SetRowNumber(recordNumber);
            const int row = static_cast<int>(Table().rows.size()) - 1;
            EnterCell(row, 0, TextFormat(true, RowFontSize()));
            m_word.TypeText(column.GetHeader() + QLatin1Char(':'));
            EnterCell(row, 1, TextFormat(false, RowFontSize()));
            column.WriteCell(RecordsetOf(column), m_word);
            if (i + 1 == m_columns.size())
                continue;
            AppendRow();
            // The first pair keeps the header row's look; the rows after it copy this one.
            if (i == 0)
                PrepareDataRow();
        }
        m_word.EndOfDocument();
    }
}

void CZyrMsWordTable::AddTable(int columns)
{
    m_word.AddTable(columns);
    const CZyrDocPosition& caret = m_word.GetActiveDocument().model.m_active;
    // Only the table's block is kept; EnterCell adds row, cell and offset. If the new row joined a
    // table of five rows, m_nFirstRow is 5.
    m_tableAt = CZyrDocPosition{.nSection = caret.nSection, .eStory = caret.eStory, .nBlock = caret.nBlock};
    m_nFirstRow = caret.nRow;
    Table().dLeftIndent = CZyrMsWord::CentimetersToPoints(kLeftIndentCm);
}

CZyrDocTable& CZyrMsWordTable::Table()
{
    // Looked up anew on each call. References into the rows must not be held across AppendRow,
    // which may reallocate them.
    return ZyrDocTableAt(m_word.EditDocument(), m_tableAt);
}

void CZyrMsWordTable::EnterCell(int row, int cell, const CZyrDocCharFormat& format)
{
    CZyrDocModel& model = m_word.EditDocument();
    const CZyrDocCell& target = Table().rows.at(row).cells.at(cell);
    CZyrDocPosition at = m_tableAt;
    at.nRow = row;
    at.nCell = cell;
    at.nCellParagraph = static_cast<int>(target.paragraphs.size()) - 1;
    at.nOffset = target.paragraphs.back().Length();
    model.SetCaret(at);
    model.m_caretFormat = format;
    model.m_caretFormatAt = at;
}

CZyrDocCharFormat CZyrMsWordTable::TextFormat(bool bold, float size) const
{
    CZyrDocCharFormat format = m_baseFormat;
    format.bBold = bold;
    format.dSize = size;
    return format;
}

float CZyrMsWordTable::RowFontSize() const
{
    return m_fFontSize > 0 ? m_fFontSize : kRowFontSize;
}

float CZyrMsWordTable::HeaderFontSize() const
{
    return m_fHeaderFontSize > 0 ? m_fHeaderFontSize : RowFontSize();
}

void CZyrMsWordTable::FormatHeaderRow()
{
    // The last row is the one AddTable made. It stays selected for the callers'
    // ResetParagraphFormat.
    EnterCell(static_cast<int>(Table().rows.size()) - 1, 0, m_baseFormat);
    m_word.SelectRow();
    if (m_bHeaderShading)
        m_word.SetShading10();
    m_word.SetDoubleBoxBorder();
    if (m_columns.size() > 1 || m_bRecordLayout)
        m_word.SetInsideVerticalBorder075();
}

void CZyrMsWordTable::FormatHeader()
{
    // Copied, since SelectRow moves the live position; the copy puts the caret back. Outside a
    // table SelectRow raises a CZyrComError.
    const CZyrDocPosition caret = m_word.GetActiveDocument().model.m_active;
    m_word.SelectRow();
    m_word.SetShading10();
    m_word.SetDoubleBoxBorder();
    m_word.SetInsideVerticalBorder075();
    // On the whole row: every cell's mark types bold.
    m_word.SetBold(true);
    m_word.EditDocument().SetCaret(caret);
}

void CZyrMsWordTable::EndHeader()
{
    const CZyrDocPosition caret = m_word.GetActiveDocument().model.m_active;
    m_word.SelectRow();
    m_word.ClearShading();
    m_word.SetCellsShadingColor(kWhite);
    m_word.SetBold(false);
    m_word.EditDocument().SetCaret(caret);
}

void CZyrMsWordTable::SetColumnWidths()
{
    double fixed = 0;
    double stretchable = 0;
    // The sums are in thousandths of a centimetre, hence the total in millimetres times 100 below.
    // For 170 mm, fixed columns of 5000 and stretchable ones of 2000 and 4000, the factor is
    // (17000 - 5000) / 6000 = 2, giving 4000 and 8000.
    for (const auto& column : m_columns)
        (column->IsStretchable() ? stretchable : fixed) += column->GetWidth();
    // Without a stretchable column there is nothing to scale.
    const double factor = HasTotalWidth() && stretchable > 0 ? (m_nTotalWidth * 100.0 - fixed) / stretchable : 1.0;
    std::vector<CZyrDocCell>& cells = Table().rows.back().cells;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const CZyrMsWordColumn& column = *m_columns[i];
        cells[i].dWidth = WidthToPoints(column.GetWidth() * (column.IsStretchable() ? factor : 1.0));
        for (CZyrDocParagraph& paragraph : cells[i].paragraphs)
            paragraph.format.nAlignment = column.GetAlignment();
    }
}

void CZyrMsWordTable::SetRecordColumnWidths()
{
    // The label width is fixed and the value cell takes the rest: 170 mm with the default widths
    // leaves 17000 - 4000 = 13000, a value cell of 13 cm.
    const double factor =
        HasTotalWidth() && m_nValueWidth > 0 ? (m_nTotalWidth * 100.0 - m_nLabelWidth) / m_nValueWidth : 1.0;
    std::vector<CZyrDocCell>& cells = Table().rows.back().cells;
    cells[0].dWidth = WidthToPoints(m_nLabelWidth);
    cells[1].dWidth = WidthToPoints(m_nValueWidth * factor);
    for (CZyrDocCell& cell : cells)
        for (CZyrDocParagraph& paragraph : cell.paragraphs)
            paragraph.format.nAlignment = 0;
}

void CZyrMsWordTable::WriteHeaderTexts()
{
    const int row = static_cast<int>(Table().rows.size()) - 1;
    for (int cell = 0; cell < static_cast<int>(m_columns.size()); ++cell) {
        EnterCell(row, cell, TextFormat(true, HeaderFontSize()));
        m_word.TypeText(m_columns[cell]->GetHeader());
    }
    AppendRow();
    const bool grouped = std::any_of(m_columns.begin(), m_columns.end(),
                                     [](const auto& column) { return !column->GetGroupHeading().isEmpty(); });
    if (grouped)
        WriteGroupHeadings();
    if (m_bRepeatHeaderRow) {
        // Every header row, so that the office program repeats them together.
        std::vector<CZyrDocRow>& rows = Table().rows;
        // The last row is left out, being the first data row: with group headings in a fresh
        // table, rows 0 and 1 of three are marked.
        for (std::size_t row = m_nFirstRow; row + 1 < rows.size(); ++row)
            rows[row].bHeading = true;
    }
}

// Expects the filled header row with an empty row below it, and leaves a further row for the data.
// The lower row keeps one cell per column, so it can serve as the pattern for that row.
void CZyrMsWordTable::WriteGroupHeadings()
{
    CZyrDocTable& table = Table();
    const int top = static_cast<int>(table.rows.size()) - 2;
    std::vector<CZyrDocCell>& upper = table.rows[top].cells;
    std::vector<CZyrDocCell>& lower = table.rows[top + 1].cells;
    // The column headings move to the second row; the first one takes the group headings.
    for (std::size_t i = 0; i < upper.size(); ++i) {
        lower[i].paragraphs = upper[i].paragraphs;
        upper[i] = ZyrDocEmptyCopy(upper[i]);
    }
    const int count = static_cast<int>(m_columns.size());
    // The upper row's cells shrink in number as group headings merge them.
    int cell = 0;
    // Here i counts columns and lower cells, while cell counts upper cells. With one plain column
    // and then a group of two, upper cells 1 and 2 merge into cell 1; i then goes from 1 to 3, but
    // cell only to 2.
    for (int i = 0; i < count; ++cell) {
        const CZyrMsWordColumn& column = *m_columns[i];
        if (column.GetGroupHeading().isEmpty()) {
            // The column heading spans both header rows.
            upper[cell].paragraphs = lower[i].paragraphs;
            upper[cell].eVerticalMerge = EZyrVerticalMerge::First;
            lower[i] = ZyrDocEmptyCopy(lower[i]);
            lower[i].eVerticalMerge = EZyrVerticalMerge::Continued;
            ++i;
            continue;
        }
        // A span below 1 counts as 1, and one past the last column is cut: 5 at the third of four
        // columns becomes 2. Group headings of other columns inside the span are not written.
        const int span = std::clamp(column.GetGroupSpan(), 1, count - i);
        std::vector<CZyrDocCellRef> merged;
        for (int k = 0; k < span; ++k)
            merged.push_back({.nRow = top, .nCell = cell + k});
        ZyrDocMergeCells(table, merged);
        EnterCell(top, cell, TextFormat(true, HeaderFontSize()));
        m_word.TypeText(column.GetGroupHeading());
        i += span;
    }
    AppendRow();
}

void CZyrMsWordTable::AppendRow()
{
    std::vector<CZyrDocRow>& rows = Table().rows;
    rows.push_back(ZyrDocEmptyCopy(rows.back()));
}

void CZyrMsWordTable::PrepareDataRow()
{
    EnterCell(static_cast<int>(Table().rows.size()) - 1, 0, m_baseFormat);
    m_word.SelectRow();
    m_word.ClearShading();
    m_word.SetCellsShadingColor(kWhite);
    // A list of one column has no inside lines, so its first data row gets a top line, which the
    // rows copied from it take over.
    if (m_columns.size() == 1 && !m_bRecordLayout)
        m_word.SetTopBorder075();
    ZyrDocCollapse(m_word.EditDocument(), false);
}
