#pragma once

#include <QString>

class CZyrMsWord;
class CZyrRecordset;

// One column of a Word table export: where a cell's text comes from (a field of the recordset,
// a computed column, the row number) and how it is typed (alignment, bold, repeat mark, suffix).
class CZyrMsWordColumn
{
public:
    // The five characters that stand for the value of the row above.
    static constexpr const char* kRepeatMark = "- \" -";

    // The alignment is the office program's paragraph alignment: 0 left, 1 centred, 2 right,
    // 3 justified; the width is in thousandths of a centimetre.
    CZyrMsWordColumn(const QString& field, const QString& header, int width, int alignment);
    CZyrMsWordColumn(const QString& field, int headerId, int width, int alignment);
    // A column whose value comes from another recordset, which the caller keeps and moves.
    CZyrMsWordColumn(CZyrRecordset* ownRecordset, const QString& field, int headerId, int width, int alignment);
    CZyrMsWordColumn(const CZyrMsWordColumn&) = delete;
    CZyrMsWordColumn& operator=(const CZyrMsWordColumn&) = delete;
    virtual ~CZyrMsWordColumn() = default;

    // A heading above this column's heading that covers span columns from this one on.
    void SetGroupHeading(const QString& text, int span);
    void SetStretchable(bool stretchable) { m_bStretchable = stretchable; }
    void SetBold(bool bold) { m_bBold = bold; }
    void SetRawText(bool raw) { m_bRawText = raw; }
    void SetSuffix(const QString& suffix) { m_strSuffix = suffix; }
    void SetRepeatMark(bool repeatMark = true) { m_bRepeatMark = repeatMark; }

    // Types the cell text of the current row at the selection.
    virtual void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word);

    // The column's text in the current record of the recordset.
    QString FieldText(CZyrRecordset& recordset) const;
    // Keeps the text of the current record; true when it differs from the previous record's.
    bool RememberValue(const QString& text);

    bool IsStretchable() const { return m_bStretchable && !m_bCounter; }
    const QString& GetHeader() const { return m_strHeader; }
    const QString& GetGroupHeading() const { return m_strGroupHeading; }
    int GetGroupSpan() const { return m_nGroupSpan; }
    const QString& GetFieldName() const { return m_strFieldName; }
    int GetWidth() const { return m_nWidth; }
    int GetAlignment() const { return m_nAlignment; }
    bool IsComputed() const { return m_bComputed; }
    CZyrRecordset* GetOwnRecordset() const { return m_pOwnRecordset; }
    void SetRowNumber(int row) { m_nRowNumber = row; }

protected:
    QString m_strHeader;
    QString m_strGroupHeading;
    QString m_strFieldName;
    int m_nGroupSpan = 0;
    int m_nWidth = 0;
    bool m_bStretchable = true;
    int m_nAlignment = 0;
    bool m_bBold = false;
    bool m_bComputed = false;
    bool m_bCounter = false;
    bool m_bRepeatMark = false;
    // Set once the column was written and cleared when its value changes.
    bool m_bUnchanged = false;
    bool m_bRawText = false;
    CZyrRecordset* m_pOwnRecordset = nullptr;
    int m_nRowNumber = 0;
    QString m_strPreviousValue;
    QString m_strSuffix;
};

// A computed column of the recordset, read by its name.
class CZyrMsWordColumnVar : public CZyrMsWordColumn
{
public:
    CZyrMsWordColumnVar(const QString& field, const QString& header, int width, int alignment);
    CZyrMsWordColumnVar(const QString& field, int headerId, int width, int alignment);
};

// The running number of the written row; never stretched.
class CZyrMsWordColumnCnt : public CZyrMsWordColumn
{
public:
    CZyrMsWordColumnCnt(const QString& field, const QString& header, int width, int alignment);
};

// A stored number shown with a fixed count of decimals, trailing zeros kept.
class CZyrMsWordColumnNum : public CZyrMsWordColumn
{
public:
    CZyrMsWordColumnNum(const QString& field, const QString& header, int width, int alignment, int decimals);
    CZyrMsWordColumnNum(const QString& field, int headerId, int width, int alignment, int decimals);

    void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word) override;

private:
    int m_nDecimals = 0;
};
