#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// One long text of a master row kept as consecutive rows of a table, one row per line, each
// holding the master's key. Attached to its master as a child, it is re-read whenever the master
// moves and written by the master's Update after the master (it receives the master's key). It
// keeps its own record states: Update writes the whole text again, inside the transaction of its
// database (its own when none is open), and reports a failure instead of leaving part of a text.
class CZyrRecordsetTxt : public CZyrDynCreate<CZyrRecordsetTxt>
{
public:
    explicit CZyrRecordsetTxt(CZyrDatabase* pDatabase = nullptr);

    bool IsTextRecordset() const override { return true; }
    [[nodiscard]] bool Open() override;
    void AddNew() override;
    void Edit() override;
    bool Update() override;
    // Deletes every line of the master (within the base filter) in one statement.
    void Delete() override;

    // The column list that the rows are read with; the text column.
    virtual QString GetTextColumns() const { return m_strTextColumn; }
    virtual long GetTextBatchSize() const { return kTextBatchSize; }
    // Deletes the master's lines and inserts the text's, when the text changed.
    virtual void WriteText();
    // The lines of the rows, their trailing blanks removed, joined by CR LF.
    virtual void ReadText();

    void SetOwnerColumn(const QString& column) { m_strOwnerColumn = column; }
    void SetTextColumn(const QString& column) { m_strTextColumn = column; }
    void SetMasterKey(long key) { m_nMasterKey = key; }
    long GetMasterKey() const { return m_nMasterKey; }
    // The text counts as changed even when it equals the one the edit started with.
    void SetTextChanged() { m_bTextChanged = true; }

    QString m_strText;

    static constexpr long kTextBatchSize = 500;

private:
    void WriteLines();

    long m_nMasterKey = 0;
    bool m_bTextChanged = false;
    QString m_strOwnerColumn;
    QString m_strTextColumn;
    QString m_strSavedText;
};
