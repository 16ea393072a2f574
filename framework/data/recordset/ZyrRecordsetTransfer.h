#pragma once

#include "framework/data/recordset/ZyrUniqFilter.h"

#include <QString>

class CDBVariant;
class CZyrMemoTables;
class CZyrMessages;
class CZyrRecordset;

// A recordset's part in the data transfer: the tables whose rows every node shares, how the import
// matches, merges and inserts its rows, the texts the export writes, and the rows that follow one
// of its rows into the key memo. Every recordset has one (CZyrRecordset::GetTransfer); a class whose
// rows take part otherwise than its base's derives its own from its base's and makes it in
// CreateTransfer, so that only the transfer and such classes see these questions.
class CZyrRecordsetTransfer
{
public:
    explicit CZyrRecordsetTransfer(CZyrRecordset& recordset) : m_recordset(recordset) {}
    virtual ~CZyrRecordsetTransfer() = default;
    CZyrRecordsetTransfer(const CZyrRecordsetTransfer&) = delete;
    CZyrRecordsetTransfer& operator=(const CZyrRecordsetTransfer&) = delete;

    CZyrRecordset& GetRecordset() const { return m_recordset; }

    // ---- The import's questions.
    // Tables whose rows own rows of this table.
    virtual bool SkipsOwnerTable(const QString&) const { return false; }
    // Tables whose rows every node shares.
    virtual bool IsSharedTable(const QString&) const { return false; }
    // The question for one referenced row: the imported row's values, whether a local row already
    // refers to the referenced key, and that key; the table alone answers unless a recordset looks
    // at the row.
    virtual bool IsSharedTable(const QString& table, const CZyrColumnValues*, bool, long) const
    {
        return IsSharedTable(table);
    }
    // The node-data import: whether it merges an imported row into the matching local one, and
    // whether it offers that row to ReadValues, which takes over what the recordset wants of the
    // imported values into the edited local row, writes what it did to the protocol and answers
    // whether the import saves the row.
    virtual bool ImportMergeQuery() const { return false; }
    virtual bool CanReadValues() const { return false; }
    virtual bool ReadValues(const CZyrColumnValues&, CZyrMessages&) { return false; }
    // The importer's questions for a row without GUID, in its terms: whether the row may be
    // matched to the local record of the key that the unique key found, whether that record may be
    // updated, the update itself (the edited record takes what it wants of the row; true saves it)
    // and whether an unmatched row may be inserted; the answers above give them.
    virtual bool CanMatchImported(const CZyrColumnValues&, long) const { return ImportMergeQuery(); }
    virtual bool CanUpdateImported(long, long) const { return CanReadValues(); }
    virtual bool UpdateImported(const CZyrColumnValues& row, CZyrMessages& messages)
    {
        return ReadValues(row, messages);
    }
    virtual bool CanInsertImported(const CZyrColumnValues&, CZyrMessages&) { return true; }
    // Whether attaching to a referenced record asks first if a local row already refers to it.
    virtual bool NeedsFkCheck(const QString&) const { return false; }
    // The condition on a foreign key's value with which the import looks for the row it refers to;
    // a recordset may narrow it.
    virtual QString TransformText(const QString& text) const { return text; }

    // ---- The export.
    // The text the export writes: the raw trimmed text, or for a table with binary columns (read
    // row by row, each column once) the value read through a variant and kept for the row.
    QString GetStringValueForExport(int nField, int nType);

    // ---- The key memo.
    // Puts this row's key, and the keys of the rows its lookups refer to (nDepth levels deep,
    // without limit when negative), into the memo, each table and key once.
    void FillPkInMemo(long key, CZyrMemoTables& memo, int nDepth);
    // A lookup left out takes none of the rows it refers to into its master's memo.
    void ExcludeFromKeyMemo() { m_bInKeyMemo = false; }
    bool IsInKeyMemo() const { return m_bInKeyMemo; }
    // The memo takes the rows of the recordset's full details too.
    void InitFullDetails() { m_bFullDetails = true; }
    bool IsFullDetails() const { return m_bFullDetails; }

protected:
    // The rows that follow the row of the key into the memo beyond the rows its lookups refer to.
    virtual void FillRelatedPkInMemo(long, CZyrMemoTables&) {}
    virtual void AddExtraPkInMemo(CZyrMemoTables&) {}

private:
    // A variant as text; a NULL leaves the text as it is. Binary values become their coding
    // string when the table carries binary data, else their memo text.
    void GetStringValueFromVariant(QString& text, const CDBVariant& value);

    CZyrRecordset& m_recordset;
    bool m_bInKeyMemo = true;
    bool m_bFullDetails = false;
};
