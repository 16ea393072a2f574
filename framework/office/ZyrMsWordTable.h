#pragma once

#include "framework/document/ZyrDocModel.h"
#include "framework/office/ZyrMsWordColumn.h"

#include <memory>
#include <vector>

class CZyrMsWord;
class CZyrRecordset;

// The rows of one recordset written at the selection as an office table: a header row and a row
// per record, or a two-column table of labels and values per record.
class CZyrMsWordTable
{
public:
    explicit CZyrMsWordTable(CZyrMsWord& word);
    CZyrMsWordTable(CZyrMsWord& word, std::unique_ptr<CZyrRecordset> recordset);
    CZyrMsWordTable(const CZyrMsWordTable&) = delete;
    CZyrMsWordTable& operator=(const CZyrMsWordTable&) = delete;
    virtual ~CZyrMsWordTable();

    void SetRecordset(std::unique_ptr<CZyrRecordset> recordset);
    CZyrMsWordColumn* AddColumn(std::unique_ptr<CZyrMsWordColumn> column);
    // Points; 0 keeps the size the table's rows have.
    void SetFontSize(float size) { m_fFontSize = size; }
    // Points; 0 takes the font size.
    void SetHeaderFontSize(float size) { m_fHeaderFontSize = size; }
    void SetHeaderShading(bool shading) { m_bHeaderShading = shading; }
    void SetRepeatHeaderRow(bool repeat = true) { m_bRepeatHeaderRow = repeat; }
    // Millimetres; the stretchable columns take what the fixed ones leave.
    void SetTotalWidth(int millimetres) { m_nTotalWidth = millimetres; }
    bool HasTotalWidth() const { return m_nTotalWidth > 0; }
    void SetSkipRepeatedRows(bool skip = true) { m_bSkipRepeatedRows = skip; }
    // A table of labels and values per record; widths in thousandths of a centimetre.
    void SetRecordLayout(int labelWidth, int valueWidth);
    // The selection's font, and its size as the table's font size.
    void SetFont(const QString& name, float size);

    // True when the table was written; false when the preparation failed or the office program
    // reported an error, what was written staying in the document.
    virtual bool Export();

    // For a table typed at the selection: the row at the caret becomes a header row (shading,
    // boxed, bold texts), and later the row at the caret a plain data row. The caret stays.
    void FormatHeader();
    void EndHeader();

protected:
    // Fetch columns, the recordset opened and a document to write to; false to stop.
    virtual bool Prepare();
    virtual void BeforePrepare() {}

private:
    CZyrRecordset& RecordsetOf(const CZyrMsWordColumn& column) const;
    // Each column's text of the current record kept; true when one of them differs.
    bool RememberValues();
    void ExportList();
    void ExportRecords();
    // A table of the columns at the selection, its row formatted as the header row.
    void AddTable(int columns);
    CZyrDocTable& Table();
    void FormatHeaderRow();
    void SetColumnWidths();
    void SetRecordColumnWidths();
    void WriteHeaderTexts();
    void WriteGroupHeadings();
    // A new row below the last one, formatted as that one.
    void AppendRow();
    void PrepareDataRow();
    // The caret at the end of the cell, typing in the format.
    void EnterCell(int row, int cell, const CZyrDocCharFormat& format);
    // The format of a typed cell text: the table's font at the size, in bold or not.
    CZyrDocCharFormat TextFormat(bool bold, float size) const;
    // The size of the data rows' texts, and of the header texts.
    float RowFontSize() const;
    float HeaderFontSize() const;

    std::vector<std::unique_ptr<CZyrMsWordColumn>> m_columns;
    std::unique_ptr<CZyrRecordset> m_pRecordset;
    CZyrMsWord& m_word;
    bool m_bHeaderShading = true;
    bool m_bRepeatHeaderRow = false;
    float m_fFontSize = 0;
    float m_fHeaderFontSize = 0;
    int m_nTotalWidth = 0;
    bool m_bRecordLayout = false;
    int m_nLabelWidth = 4000;
    int m_nValueWidth = 6000;
    bool m_bSkipRepeatedRows = false;
    // The font at the selection when the export began.
    CZyrDocCharFormat m_baseFormat;
    // The table being written: its block, and its first row (the new rows may continue a table
    // right above the selection).
    CZyrDocPosition m_tableAt;
    int m_nFirstRow = 0;
};
