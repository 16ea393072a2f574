#pragma once

#include "framework/office/ZyrMsWordColumn.h"

// The chapter table's columns of stored records: each cell shows the record whose key its field
// holds (nothing for 0 or NULL): a rich-text document, its plain text, or a picture.

// The stored document inserted as rich text.
class CDocMsWordColumnPop : public CZyrMsWordColumn
{
public:
    CDocMsWordColumnPop(const QString& field, const QString& header, int width);
    CDocMsWordColumnPop(const QString& field, int headerId, int width);
    CDocMsWordColumnPop(CZyrRecordset* ownRecordset, const QString& field, int headerId, int width);
    void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word) override;
};

// The stored document's data as plain text, with the repeat mark or the suffix of the base.
class CDocMsWordColumnPopText : public CZyrMsWordColumn
{
public:
    CDocMsWordColumnPopText(const QString& field, int headerId, int width);
    CDocMsWordColumnPopText(const QString& field, const QString& header, int width);
    void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word) override;

private:
    bool m_bHasPrevious = false;
    QString m_strPreviousText;
};

// The stored picture at its natural size, no wider than the cell.
class CDocMsWordColumnObr : public CZyrMsWordColumn
{
public:
    CDocMsWordColumnObr(const QString& field, const QString& header, int width, int alignment);
    void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word) override;
};
