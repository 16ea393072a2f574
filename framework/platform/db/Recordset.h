#pragma once

#include "framework/platform/db/DBVariant.h"
#include "framework/platform/db/FieldExchange.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <vector>

class CDatabase;

// The description of one result column, as MFC's CODBCFieldInfo (SqlType and SqlNullability codes).
struct CODBCFieldInfo
{
    QString m_strName;
    short m_nSQLType = SqlType::Unknown;
    quint64 m_nPrecision = 0;
    short m_nScale = 0;
    short m_nNullability = SqlNullability::Unknown;
};

// What the framework expects of MFC's CRecordset: a query over one connection read row by row
// into the members its field exchange binds, or in rowsets of text and timestamps (bulk mode),
// with moves in both directions, and rows added, edited and deleted through the bound members.
//
// A result is read through one forward-only cursor, so that no driver copies a whole result
// into memory (the SQLite driver does for scrollable cursors). Rowsets are aligned to the rowset
// size from the first row; a move backwards runs the statement again and reads forward to the
// rowset wanted. Opened with useStaticCursor, the result has a static cursor instead: every move
// is one absolute fetch of the same result, never a second run. Rows are written back by the key
// column that the derived class names.
class CRecordset
{
public:
    enum OpenType
    {
        dynaset,
        snapshot,
        forwardOnly,
    };
    enum OpenOptions : unsigned
    {
        none = 0,
        readOnly = 0x0004,
        useBookmarks = 0x0100,
        executeDirect = 0x2000,
        useMultiRowFetch = 0x20000,
        useStaticCursor = 0x40000,
    };
    enum EditMode
    {
        noMode,
        edit,
        addnew,
    };

    explicit CRecordset(CDatabase* pDatabase = nullptr);
    virtual ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // sql is a SELECT taken as it stands, or a table (with an alias) from which the bound members'
    // columns are selected, or empty for GetDefaultSQL(); a non-empty filter adds " WHERE "
    // and the order " ORDER BY ". The first row (or rowset) is reached through Move. Throws
    // CDBException; a recordset that failed to open is closed.
    bool Open(OpenType type = snapshot, const QString& sql = QString(), unsigned options = none);
    // The results of later opens are read forward once, to their end, by a caller that needs
    // none of them whole: a back-end that would hold a whole result in memory reads it in parts.
    // Static cursors are not affected.
    void SetReadInParts() { m_bReadInParts = true; }
    virtual void Close();
    bool IsOpen() const;

    virtual QString GetDefaultSQL() const { return QString(); }
    virtual void DoFieldExchange(CFieldExchange*) {}
    // Without bindings of its own every column is read as text of 256 characters or a timestamp.
    virtual void DoBulkFieldExchange(CFieldExchange*) {}

    // Fetch types Next, Prior, First, Last and Relative (nRows rows, rowsets in bulk mode; 0 reads
    // the current one again).
    virtual void Move(long nRows, FetchOrientation wFetchType = FetchOrientation::Relative);
    void MoveNext() { Move(1, FetchOrientation::Next); }
    void MovePrev() { Move(-1, FetchOrientation::Prior); }
    void MoveFirst() { Move(1, FetchOrientation::First); }
    void MoveLast() { Move(-1, FetchOrientation::Last); }
    bool IsEOF() const { return m_bEOF; }
    bool IsBOF() const { return m_bBOF; }
    // The current row was deleted through this recordset.
    bool IsDeleted() const { return m_bDeleted; }
    // The current rowset from 0 (the current row in row-by-row reading); -1 before the first.
    long GetRowsetNumber() const { return m_nCurrent; }

    // Bulk mode: the rowset size (set before Open) and the rows of the current rowset.
    void SetRowsetSize(long rows) { m_nRowsetSize = rows > 0 ? rows : 1; }
    long GetRowsetSize() const { return m_nRowsetSize; }
    long GetRowsFetched() const { return m_nRowsFetched; }
    // SqlRowStatus::Success for a fetched row, SqlRowStatus::NoRow past the rows fetched.
    unsigned short GetRowStatus(long row) const;
    bool RowsetIsNull(long row, int column) const;
    QString RowsetText(long row, int column) const;
    std::optional<qint64> RowsetLong(long row, int column) const;
    std::optional<SqlTimestamp> RowsetTimestamp(long row, int column) const;

    short GetODBCFieldCount() const { return short(m_rgODBCFieldInfos.size()); }
    void GetODBCFieldInfo(short index, CODBCFieldInfo& info) const { info = m_rgODBCFieldInfos.at(size_t(index)); }
    // Reads a column of the current row that no member is bound to (each column once per row).
    void GetFieldValue(short index, CDBVariant& value);

    // The edit buffer. AddNew puts every member's null form in it, Edit starts from the current
    // row; Update writes the fields that are set (INSERT) or changed (UPDATE, identified by the
    // key column's value as it was read) and returns false when there was nothing to write; the
    // members keep the written values. Delete removes the current row.
    virtual void AddNew();
    virtual void Edit();
    virtual bool Update();
    virtual void Delete();
    void CancelUpdate();
    bool CanUpdate() const;
    // Fails as Update would, writing nothing, when another user changed a field that this edit
    // changes or the row is gone: a caller that writes other rows first checks before them.
    void RequireUnchanged();
    // After such a refusal the edit keeps what was typed, and its next Update compares the fields
    // it changes with the row as it is now.
    void CompareWithRowAsItIsNow();

    // The edit buffer as it stands: each field's member, the copy a cancel puts back, its flags and what the row held
    // as read, with the edit mode and the key of the row an UPDATE names. Put back once a transaction that held the
    // recordset's writes is undone, the next Update writes again what the undone one wrote; the current row stays
    // the one the recordset moved to meanwhile. A recordset that binds other fields by then is left as it is.
    struct SEditState
    {
        struct SField
        {
            const void* member = nullptr;
            std::any values;
            bool null = true;
            bool dirty = false;
            std::optional<SqlValue> fetched;
        };
        std::vector<SField> fields;
        int editMode = noMode;
        SqlValue rowKey;
    };
    SEditState TakeEditState() const;
    void PutEditState(const SEditState& state);

    // Whether the row is no new one and every field still holds what was read, or what the edit started from: an
    // Update of it would write nothing.
    bool IsRowUnchanged() const { return m_nEditMode != addnew && WrittenFields(false).empty(); }
    // Whether an Update of the edited row would write the field: a value exchanged as it was read is no change.
    bool IsFieldChanged(void* member) const;

    // A null member means every field.
    void SetFieldNull(void* member, bool null = true);
    void SetFieldDirty(void* member, bool dirty = true);
    bool IsFieldDirty(void* member) const;
    bool IsFieldNull(void* member) const;

    // The condition Open puts after " WHERE " and the sort after " ORDER BY "; empty: none.
    void SetFilter(const QString& filter) { m_strFilter = filter; }
    const QString& GetFilter() const { return m_strFilter; }
    // The values of the statement's "?" markers, in order, bound at each run of it: a text compared this way never
    // becomes part of the SQL.
    void SetParameters(std::vector<SqlValue> values) { m_parameters = std::move(values); }
    void SetOrderBy(const QString& orderBy) { m_strSort = orderBy; }
    const QString& GetOrderBy() const { return m_strSort; }

    QString m_strSQL;       // the statement last built by Open
    QString m_strTableName; // the table that Update and Delete write: a table-form statement's
    int m_nEditMode = noMode;
    unsigned m_dwOptions = none;
    CDatabase* m_pDatabase;

    // The state of the failure of an UPDATE that another user's change of a written column refused.
    static inline const QString kUpdateConflictState = QStringLiteral("40001");

protected:
    // The column whose value identifies a row for UPDATE and DELETE; rows of a recordset that
    // names none cannot be written back.
    virtual QString GetRowKeyColumn() const { return QString(); }
    // Whether an UPDATE writes the changed column only where it still holds the value that was
    // read, so that a save over another user's change of it is refused; none by default.
    virtual bool IsCheckedOnUpdate(const QString&) const { return false; }
    // The text of that refusal: the columns another user changed, in the row of the key.
    virtual QString UpdateConflictText(const QStringList& columns, const QString& keyColumn, const SqlValue& key);
    // The current values become the ones that a cancel restores.
    void StoreFields();
    // The stored values become the current ones again; the edit mode stays.
    void LoadStoredFields();
    int GetBoundFieldCount() const { return int(m_fields.size()); }
    // Moves to the rowset (the row in row-by-row reading) of the number, from 0.
    void MoveToRowset(long index);

    std::vector<CODBCFieldInfo> m_rgODBCFieldInfos;

private:
    bool IsBulk() const { return (m_dwOptions & useMultiRowFetch) != 0; }
    bool IsStatic() const { return (m_dwOptions & useStaticCursor) != 0; }
    // The static cursor's absolute fetch of the rowset of the number.
    void FetchStaticRowsetAt(long index);
    void Execute();
    // Hands the statement back to the connection to keep, or frees it.
    void ReleaseStatement();
    long FetchStep();
    void FetchRowsetAt(long index);
    void MoveToLast();
    void SetAfterEnd();
    void ReachedRowset(long index, long rows);
    CRecordsetField* KeyField() const;
    bool HasCurrentRow() const { return !m_bBOF && !m_bEOF && !m_bDeleted; }
    void RequireUpdatableRow(bool needRow) const;
    // The key field of the current row, which UPDATE and DELETE name; fails when there is none.
    const CRecordsetField& CurrentRowKey() const;
    // The condition that the column of the type still holds a stored value (one parameter),
    // NULL-safe; empty for a type whose values are read rounded.
    QString UnchangedCondition(const QString& column, short sqlType) const;
    // After an UPDATE that changed no row: fails with the checked columns that no longer hold what
    // was read, or because the row is gone.
    bool IsWrittenOnEdit(const CRecordsetField& field) const;
    // The fields an INSERT (adding) or an UPDATE writes.
    std::vector<CRecordsetField*> WrittenFields(bool adding) const;
    // The compared fields of those written, in checked, and their conditions, one for each.
    QStringList ComparedFields(const std::vector<CRecordsetField*>& written,
                               std::vector<CRecordsetField*>& checked) const;
    // The rows of the current row's key that the condition (appended to the key's) selects.
    qint64 CountCurrentRow(const QString& condition, const std::vector<SqlValue>& values);
    [[noreturn]] void FailUnchanged(const std::vector<CRecordsetField*>& checked, const QStringList& conditions);

    QString m_strFilter;
    std::vector<SqlValue> m_parameters;
    QString m_strSort;
    std::unique_ptr<COdbcStatement> m_pStatement;
    // The statement holds the SQL prepared; the cursor by which its connection keeps it when the
    // recordset closes (none where it is not kept).
    bool m_bPrepared = false;
    std::optional<DbCursor> m_keptCursor;
    bool m_bReadInParts = false;
    std::vector<std::unique_ptr<CRecordsetField>> m_fields;
    std::vector<COdbcRowsetBinding> m_rowsetBindings;
    long m_nRowsetSize = 1;
    long m_nRowsFetched = 0;
    long m_nCurrent = -1;              // the current rowset from 0; -1 before the start
    long m_nDelivered = 0;             // rowsets the running statement has delivered
    std::optional<long> m_nLastRowset; // once known; -1 for an empty result
    bool m_bBOF = true;
    bool m_bEOF = true;
    bool m_bDeleted = false;
    SqlValue m_rowKey; // the key column's value as the current row was read
};
