#pragma once

#include <QString>

class CZyrMsExcelTable;
class CZyrRecordset;

// One sheet column of a spreadsheet table: the field it shows, its caption, width in screen
// pixels and alignment, and how its cells are written by the field's SQL type.
class CZyrMsExcelColumn
{
public:
    // The caption loaded from the string table by its id (empty for an id it does not hold).
    CZyrMsExcelColumn(const QString& fieldName, int headerId, int width, int alignment, bool mandatory);
    CZyrMsExcelColumn(const QString& fieldName, const QString& header, int width, int alignment, bool mandatory);
    CZyrMsExcelColumn(const CZyrMsExcelColumn&) = delete;
    CZyrMsExcelColumn& operator=(const CZyrMsExcelColumn&) = delete;
    virtual ~CZyrMsExcelColumn() = default;

    // ---- Virtual operations, in the order of the framework.
    // Writes the current row's value of the field into the cell by its type.
    virtual void WriteCell(CZyrRecordset& set, const QString& cell);
    virtual void PutCellText(const QString& text, const QString& cell);

    // The outline number in short form: everything up to the first "." dropped, and the leading
    // zeros of each segment after it ("0001.0002.0010" gives "2.10").
    static QString ShortOutlineNumber(const QString& text);

    void SetTable(CZyrMsExcelTable* table) { m_pTable = table; }
    // The current cell of a read row: its content as the formula bar shows it, and its text.
    QString GetValue() const { return m_strValue; }
    void SetValue(const QString& value) { m_strValue = value; }
    QString GetText() const { return m_strText; }
    void SetText(const QString& text) { m_strText = text; }
    void MarkFound() { m_bFound = true; }
    bool IsFound() const { return m_bFound; }
    void SetWrap(int value)
    {
        m_bWrapSet = true;
        m_nWrapValue = value;
    }

    QString m_strHeader;
    QString m_strFieldName;
    int m_nWidth = 0;
    int m_nAlignment = 0;
    bool m_bComputed = false;
    bool m_bHierarchical = false;
    int m_nSqlType = 0;
    // The list computes the column: the embedded file gives an expression's result no type, so its value tells.
    bool m_bExpression = false;
    QString m_strAccumulator = QStringLiteral("0.00");
    QString m_strSecondField;
    QString m_strNumberFormat;
    bool m_bRunningTotal = false;
    bool m_bAddSecondField = false;
    bool m_bMandatory = false;

protected:
    QString m_strValue;
    QString m_strText;
    bool m_bFound = false;
    CZyrMsExcelTable* m_pTable = nullptr;

private:
    bool m_bWrapSet = false;
    int m_nWrapValue = 0;
};

// A column whose value the recordset computes: it is not added to the fetched columns.
class CZyrMsExcelColumnVar : public CZyrMsExcelColumn
{
public:
    CZyrMsExcelColumnVar(const QString& fieldName, int headerId, int width, int alignment, bool mandatory);
};

// A column of outline numbers, shown in their short form.
class CZyrMsExcelColumnHierar : public CZyrMsExcelColumn
{
public:
    CZyrMsExcelColumnHierar(const QString& fieldName, int headerId, int width, int alignment, bool mandatory);
    CZyrMsExcelColumnHierar(const QString& fieldName, const QString& header, int width, int alignment, bool mandatory);
    void PutCellText(const QString& text, const QString& cell) override;
};
